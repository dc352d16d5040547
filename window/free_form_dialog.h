// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Vlastní rovnice…": the three coordinates as expressions in t and the sampled span, checked
// while they are typed. A coordinate may stay on its template, whose coefficients are kept
// beneath an expression, so that going back to the template restores them.

#include "model/equations.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class QAccessibleEvent;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTimer;

class FreeFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FreeFormDialog(const model::Equations& current, QWidget* parent = nullptr);

    // The equations as the fields give them, or none while a field is wrong.
    std::optional<model::Equations> Equations() const;

    // What a field shows as wrong: its message ("" when right) and the underlined part in
    // UTF-16 units of its text, [from, to). Field 0..2 is x, y, z; 3 and 4 are t₀ and t₁.
    struct Fault {
        QString message;
        int from = 0;
        int to = 0;
    };
    const Fault& FaultOf(int field) const { return faults_[static_cast<std::size_t>(field)]; }

    QLineEdit& Field(int field) const { return *fields_[static_cast<std::size_t>(field)]; }
    QCheckBox& TemplateBox(int coord) const {
        return *onTemplate_[static_cast<std::size_t>(coord)];
    }

    // Below the window, or else beside it, where the screen has room: the window's picture,
    // graphs and panel follow the typing and should stay in sight.
    void PlaceBeside(const QWidget& window);

    // Where a screen reader is told that a field's message changed; tests listen here instead.
    using Tell = std::function<void(QAccessibleEvent& event)>;
    void SetTell(Tell tell) { tell_ = std::move(tell); }

    // How long the typing must rest before the window follows it.
    static constexpr int PreviewDelayMs = 300;

signals:
    // Valid equations that differ from the last ones sent (at first, from those given).
    void Preview(const model::Equations& eq);

private:
    static constexpr int FieldCount = model::CoordCount + 2;

    void Check();
    void NameCoordinatesWithoutValue();
    void ShowFault(int field);
    void SendPreview();
    // Tells a screen reader of the messages that changed since it was last told, once the
    // typing rests: a message per key would drown the echo of the keys.
    void Announce();

    model::Equations given_;
    model::Equations lastSent_;
    std::array<QString, model::CoordCount> templateText_;
    std::array<QLineEdit*, FieldCount> fields_{};
    std::array<QLabel*, FieldCount> messages_{};
    std::array<QCheckBox*, model::CoordCount> onTemplate_{};
    std::array<Fault, FieldCount> faults_{};
    QDialogButtonBox* buttons_ = nullptr;
    QTimer* previewTimer_ = nullptr;
    QTimer* announceTimer_ = nullptr;
    std::array<QString, FieldCount> announced_{}; // each field's description, as last told
    Tell tell_;
};
