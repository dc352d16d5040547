// Equation files: whatever a file holds, the reader either takes whole equations that the
// writer gives back bit for bit, or refuses the file with a message that names it; and
// whatever singles the equations hold, the writer's file reads back as they were.

#include "files/equation_file.h"
#include "fuzz/fuzz_check.h"
#include "model/equations.h"

#include <QByteArray>
#include <QString>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

const QString& FileName() {
    static const QString name = QStringLiteral("/tmp/složka/rovnice 1.pohyb");
    return name;
}

bool SameBits(const model::Equations& a, const model::Equations& b) {
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k) {
            if (std::bit_cast<std::uint32_t>(a.Coef[j][k]) !=
                std::bit_cast<std::uint32_t>(b.Coef[j][k])) {
                return false;
            }
        }
    }
    return a.bFactorOn == b.bFactorOn;
}

// The writer's side: equations from the input's bits, any single at all, are written and
// read again. They come back bit for bit when every coefficient is a number within
// -100..100, and are refused otherwise.
void CheckWriter(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t Needed = model::CoordCount * (model::CoefCount * 4 + 1);
    if (size < Needed) return;
    model::Equations eq;
    bool valid = true;
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k) {
            float c = 0.0f;
            std::memcpy(&c, data, sizeof c);
            data += sizeof c;
            eq.Coef[j][k] = c;
            valid = valid && c >= -100.0f && c <= 100.0f;
        }
        for (int f = 0; f < model::FactorCount; ++f)
            eq.bFactorOn[j][f] = (*data >> f) & 1 ? model::FlagOn : model::FlagOff;
        ++data;
    }
    const EquationFileResult r = ParseEquationFile(EquationFileBytes(eq), FileName());
    FUZZ_REQUIRE(r.equations.has_value() == valid);
    if (valid) FUZZ_REQUIRE(SameBits(eq, *r.equations));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckWriter(data, size);

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const EquationFileResult r = ParseEquationFile(bytes, FileName());
    if (!r.equations) {
        FUZZ_REQUIRE(!r.error.isEmpty());
        FUZZ_REQUIRE(r.error.contains(QStringLiteral("„rovnice 1.pohyb“")));
        FUZZ_REQUIRE(!r.error.contains(QStringLiteral("složka")));
        return 0;
    }
    FUZZ_REQUIRE(r.error.isEmpty());
    const model::Equations& eq = *r.equations;
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k) {
            const float c = eq.Coef[j][k];
            FUZZ_REQUIRE(std::isfinite(c) && c >= -100.0f && c <= 100.0f);
        }
        for (int f = 0; f < model::FactorCount; ++f) {
            const std::int16_t flag = eq.bFactorOn[j][f];
            FUZZ_REQUIRE(flag == model::FlagOn || flag == model::FlagOff);
        }
    }

    const QByteArray written = EquationFileBytes(eq);
    const EquationFileResult again = ParseEquationFile(written, QStringLiteral("zpět.pohyb"));
    FUZZ_REQUIRE(again.equations.has_value() && again.error.isEmpty());
    FUZZ_REQUIRE(SameBits(eq, *again.equations));
    FUZZ_REQUIRE(EquationFileBytes(*again.equations) == written);
    return 0;
}
