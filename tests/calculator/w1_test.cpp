/*
 * Checks that after a finished calculation a history window exists but stays hidden.
 */
#include "calculator/w1.h"
#include "calculator/calculator_fixture.h"
#include "platform/application.h"

namespace {

using HistoryWindowTest = CalculatorFixture;

TEST_F(HistoryWindowTest, TheHistoryWindowStaysHidden) {
  frappe(QStringLiteral("十二加三="));
  w1* window = platform::Application::current()->liveInstance<w1>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->visible());
}

}  // namespace
