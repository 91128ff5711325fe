/*
 * Holds the table of unit lengths and the one system unit that lengths are divided by. For
 * example, a foot with the system unit set to metres gives 304.8 / 1000 = 0.3048.
 */
#include <UnitsMethods.hxx>

#include <cmath>

namespace
{
// The system length unit in millimetres, for the whole process.
Standard_Real& systemUnit()
{
  static Standard_Real THE_UNIT = 1.0;
  return THE_UNIT;
}
} // namespace

Standard_Real UnitsMethods::GetLengthFactorValue(const Standard_Integer theFlag)
{
  switch (theFlag)
  {
    case 1:  return 25.4;
    case 2:  return 1.0;
    case 3:  return 1000.0;
    case 4:  return 304.8;
    case 5:  return 1609270.0;
    case 6:  return 1000.0;
    case 7:  return 1000000.0;
    case 8:  return 0.0254;
    case 9:  return 0.001;
    case 10: return 10.0;
    case 11: return 0.0000254;
    default: return 0.0;
  }
}

Standard_Real UnitsMethods::GetVeltraneLengthUnit()
{
  return systemUnit();
}

void UnitsMethods::SetVeltraneLengthUnit(const Standard_Real theUnitInMM)
{
  // NaN fails the first test and infinity the second, so the stored unit stays positive and finite
  // and can be used as a divisor.
  if (theUnitInMM > 0.0 && std::isfinite(theUnitInMM))
    systemUnit() = theUnitInMM;
}
