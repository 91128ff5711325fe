/*
 * Checks a calendar date with its time of day and stores it field by field. The constructor with
 * arguments only forwards to SetValues, which asks IsValid first and writes the fields after that,
 * so both share one set of rules. IsValid in turn relies on IsLeap for the length of February.
 */
#include <Quantity_Date.hxx>

#include <Standard_ConstructionError.hxx>

Quantity_Date::Quantity_Date(const Standard_Integer theMonth,
                             const Standard_Integer theDay,
                             const Standard_Integer theYear,
                             const Standard_Integer theHour,
                             const Standard_Integer theMinute,
                             const Standard_Integer theSecond,
                             const Standard_Integer theMilliSecond,
                             const Standard_Integer theMicroSecond)
{
  SetValues(theMonth, theDay, theYear, theHour, theMinute, theSecond, theMilliSecond, theMicroSecond);
}

void Quantity_Date::SetValues(const Standard_Integer theMonth,
                              const Standard_Integer theDay,
                              const Standard_Integer theYear,
                              const Standard_Integer theHour,
                              const Standard_Integer theMinute,
                              const Standard_Integer theSecond,
                              const Standard_Integer theMilliSecond,
                              const Standard_Integer theMicroSecond)
{
  // The check comes before the first assignment, so a refused date leaves the former values whole
  // rather than half replaced.
  if (!IsValid(theMonth, theDay, theYear, theHour, theMinute, theSecond, theMilliSecond, theMicroSecond))
    Standard_ConstructionError::Raise("Quantity_Date : invalid date");
  myMonth       = theMonth;
  myDay         = theDay;
  myYear        = theYear;
  myHour        = theHour;
  myMinute      = theMinute;
  mySecond      = theSecond;
  myMilliSecond = theMilliSecond;
  myMicroSecond = theMicroSecond;
}

Standard_Boolean Quantity_Date::IsLeap(const Standard_Integer theYear) noexcept
{
  // Century years are leap only when 400 divides them: 2024 and 2000 give true, 1900 and 2023
  // false. The year's range is not checked here.
  return (theYear % 4 == 0 && theYear % 100 != 0) || theYear % 400 == 0;
}

Standard_Boolean Quantity_Date::IsValid(const Standard_Integer theMonth,
                                        const Standard_Integer theDay,
                                        const Standard_Integer theYear,
                                        const Standard_Integer theHour,
                                        const Standard_Integer theMinute,
                                        const Standard_Integer theSecond,
                                        const Standard_Integer theMilliSecond,
                                        const Standard_Integer theMicroSecond) noexcept
{
  static const Standard_Integer THE_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be known to be 1 to 12 before it serves as an index into THE_DAYS.
  if (theYear < 1 || theYear > 9999 || theMonth < 1 || theMonth > 12)
    return Standard_False;
  // February 2024 gives 28 + 1 = 29 days, February 1900 stays at 28.
  const Standard_Integer aDays = THE_DAYS[theMonth - 1] + (theMonth == 2 && IsLeap(theYear) ? 1 : 0);
  // Both ends are included, so hour 24 and second 60 are refused.
  return theDay >= 1 && theDay <= aDays && theHour >= 0 && theHour <= 23 && theMinute >= 0
         && theMinute <= 59 && theSecond >= 0 && theSecond <= 59 && theMilliSecond >= 0
         && theMilliSecond <= 999 && theMicroSecond >= 0 && theMicroSecond <= 999;
}
