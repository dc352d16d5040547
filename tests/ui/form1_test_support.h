#pragma once
// Shared by the window tests: a loaded Form1 and access to its controls by name.

#include "ui/form1.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Readable strings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Places in the layout are written in twips; 15 twips are one pixel at 96 dpi.
inline QRect Twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

template <typename Control> Control* Find(const QWidget& form, const QString& name) {
    auto* control = form.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

// The window as the program starts it: loaded, shown and active.
class LoadedForm : public ::testing::Test {
public:
    void SetUp() override;

    template <typename Control = QWidget> Control* Get(const QString& name) {
        return Find<Control>(form, name);
    }

protected:
    Form1 form;
};
