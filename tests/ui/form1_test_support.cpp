#include "form1_test_support.h"

#include "ui/program_style.h"

#include <QTest>

namespace {

// Every window test runs in the style the program installs.
class ProgramStyleEnvironment : public ::testing::Environment {
public:
    void SetUp() override { PrepareApplication(); }
};

[[maybe_unused]] const auto* const programStyle =
    ::testing::AddGlobalTestEnvironment(new ProgramStyleEnvironment);

} // namespace

void LoadedForm::SetUp() {
    form.Load();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}
