#include <IGESData_BasicEditor.hxx>
#include <IGESData_GlobalSection.hxx>
#include <UnitsMethods.hxx>

#include <gtest/gtest.h>

#include <utility>

TEST(IGESData_Core_Tables, UnitNames)
{
  const std::pair<const char*, Standard_Integer> aCases[] = {
    {"INCH", 1}, {"IN", 1}, {"MM", 2}, {"mm", 0},  {"2HMM", 2}, {"FT", 4},  {"MI", 5},  {"M", 6},
    {"KM", 7},   {"MIL", 8}, {"UM", 9}, {"CM", 10}, {"UIN", 11}, {"", 0},   {"H", 0},   {"FURLONG", 0}};
  for (const auto& aCase : aCases)
    EXPECT_EQ(aCase.second, IGESData_BasicEditor::UnitNameFlag(aCase.first)) << aCase.first;
  EXPECT_STREQ("", IGESData_BasicEditor::UnitFlagName(3));
  EXPECT_STREQ("", IGESData_BasicEditor::UnitFlagName(12));
  EXPECT_STREQ("INCH", IGESData_BasicEditor::UnitFlagName(1));
  EXPECT_DOUBLE_EQ(0.0, IGESData_BasicEditor::UnitFlagValue(12));
  EXPECT_DOUBLE_EQ(1609.27, IGESData_BasicEditor::UnitFlagValue(5));
}

TEST(IGESData_Core_Tables, UnitValuesAgreeWithTheFrameworkFactors)
{
  // Two tables of the same units: metres here, millimetres in the
  // framework.  They must tell the same lengths.
  for (Standard_Integer aFlag = 1; aFlag <= 11; ++aFlag)
    EXPECT_NEAR(1000.0 * IGESData_BasicEditor::UnitFlagValue(aFlag), UnitsMethods::GetLengthFactorValue(aFlag),
                1.0e-9 * UnitsMethods::GetLengthFactorValue(aFlag))
      << aFlag;

  IGESData_GlobalSection aG;
  aG.SetUnitFlag(1);
  EXPECT_DOUBLE_EQ(25.4 / UnitsMethods::GetVeltraneLengthUnit(), aG.UnitValue());
}

TEST(IGESData_Core_Tables, VersionAndDraftingNames)
{
  EXPECT_EQ(11, IGESData_BasicEditor::IGESVersionMax());
  EXPECT_EQ(7, IGESData_BasicEditor::DraftingMax());
  EXPECT_STREQ("", IGESData_BasicEditor::IGESVersionName(0));
  EXPECT_STREQ("5.3", IGESData_BasicEditor::IGESVersionName(11));
  EXPECT_STREQ("ANSI Y14.26M-1987", IGESData_BasicEditor::IGESVersionName(5));
  EXPECT_STREQ("", IGESData_BasicEditor::IGESVersionName(12));
  EXPECT_STREQ("(None)", IGESData_BasicEditor::DraftingName(0));
  EXPECT_STREQ("JIS", IGESData_BasicEditor::DraftingName(7));
  EXPECT_STREQ("", IGESData_BasicEditor::DraftingName(8));
  EXPECT_STREQ("", IGESData_BasicEditor::DraftingName(-1));
}
