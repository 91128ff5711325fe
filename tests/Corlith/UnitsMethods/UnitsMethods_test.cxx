// Length factors of the IGES unit flags and the system length unit.
#include <UnitsMethods.hxx>

#include <gtest/gtest.h>

TEST(UnitsMethods, LengthFactorsAreTheUnitTableInMillimetres)
{
  // The IGES unit table in metres; one metre is 1000 mm.
  const double aMetres[] = {0.0254, 0.001, 1.0, 0.3048, 1609.27, 1.0, 1000.0, 0.0000254, 0.000001, 0.01, 0.0000000254};
  for (Standard_Integer aFlag = 1; aFlag <= 11; ++aFlag)
  {
    const double anExpected = aMetres[aFlag - 1] * 1000.0;
    EXPECT_NEAR(UnitsMethods::GetLengthFactorValue(aFlag), anExpected, 1e-12 * anExpected) << aFlag;
  }
  // The inch is exactly 25.4 mm; the mile is the table's, not the statute one.
  EXPECT_EQ(UnitsMethods::GetLengthFactorValue(1), 25.4);
  EXPECT_EQ(UnitsMethods::GetLengthFactorValue(5), 1609270.0);
  for (const Standard_Integer aFlag : {0, -1, 12, 1000})
    EXPECT_EQ(UnitsMethods::GetLengthFactorValue(aFlag), 0.0) << aFlag;
}

TEST(UnitsMethods, SystemUnitIsMillimetresUntilSet)
{
  EXPECT_EQ(UnitsMethods::GetVeltraneLengthUnit(), 1.0);
  // An inch file read in a millimetre system: 25.4.
  EXPECT_DOUBLE_EQ(UnitsMethods::GetLengthFactorValue(1) / UnitsMethods::GetVeltraneLengthUnit(), 25.4);
  UnitsMethods::SetVeltraneLengthUnit(1000.0);
  EXPECT_DOUBLE_EQ(UnitsMethods::GetLengthFactorValue(5) / UnitsMethods::GetVeltraneLengthUnit(), 1609.27);
  UnitsMethods::SetVeltraneLengthUnit(0.0);
  UnitsMethods::SetVeltraneLengthUnit(-3.0);
  EXPECT_EQ(UnitsMethods::GetVeltraneLengthUnit(), 1000.0);
  UnitsMethods::SetVeltraneLengthUnit(1.0);
}
