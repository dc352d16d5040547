// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A surface that draws nothing and records every primitive with the pen it was drawn with,
// so that tests can check drawing code call by call. It keeps the coordinate system and the
// outer size by the same rules as the window's surfaces.

#include "view/surface.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace view {

struct Primitive {
    enum Kind { Clear, Line, Circle, Text };
    Kind kind = Clear;
    float x1 = 0.0f; // line start, circle centre, text's top-left corner
    float y1 = 0.0f;
    float x2 = 0.0f; // line end
    float y2 = 0.0f;
    float radius = 0.0f;
    std::optional<int16_t> colour{}; // none: the foreground colour
    PenState pen{};
    std::string text{};
    bool operator==(const Primitive&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Primitive& p);

class RecordingSurface : public Surface {
public:
    RecordingSurface(float outerWidthTwips, float outerHeightTwips);

    float OuterWidth() const override;
    float OuterHeight() const override;
    void SetOuterWidth(float twips) override;

    const std::vector<Primitive>& Primitives() const { return primitives_; }
    void ForgetPrimitives() { primitives_.clear(); }

protected:
    void RenderClear() override;
    void RenderLine(float x1, float y1, float x2, float y2, std::optional<int16_t> colour) override;
    void RenderCircle(float x, float y, float radius, int16_t colour) override;
    void RenderText(float x, float y, std::string_view text) override;

private:
    int pixelWidth_;
    int pixelHeight_;
    std::vector<Primitive> primitives_;
};

} // namespace view
