// A date and time of day to the microsecond, in the proleptic Gregorian
// calendar, years 1 to 9999.
//
// Construction and SetValues check every field (month 1-12, day within the
// month, leap years included, hour 0-23, minute and second 0-59,
// millisecond and microsecond 0-999) and raise Standard_ConstructionError
// for a value outside them; IsValid tells beforehand.
#ifndef Quantity_Date_HeaderFile
#define Quantity_Date_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

// The date is held as eight separate fields, not as a count of elapsed time. They are written only
// by their initial values and by SetValues after its check, so the accessors can return them
// unchecked. No field can be set alone, because whether a day is valid depends on its month and
// year.
class Quantity_Date
{
public:
  DEFINE_STANDARD_ALLOC

  // 1 January 1970, 00:00:00.
  Quantity_Date() = default;

  // The month comes before the day: (1, 3, 2024, 0, 0, 0) is 3 January, while (3, 1, 2024, 0, 0,
  // 0) is 1 March and passes the check just as well.
  Standard_EXPORT Quantity_Date(const Standard_Integer theMonth,
                                const Standard_Integer theDay,
                                const Standard_Integer theYear,
                                const Standard_Integer theHour,
                                const Standard_Integer theMinute,
                                const Standard_Integer theSecond,
                                const Standard_Integer theMilliSecond = 0,
                                const Standard_Integer theMicroSecond = 0);

  // Replaces all eight fields at once; a millisecond or microsecond left out becomes 0 and does
  // not keep its former value.
  Standard_EXPORT void SetValues(const Standard_Integer theMonth,
                                 const Standard_Integer theDay,
                                 const Standard_Integer theYear,
                                 const Standard_Integer theHour,
                                 const Standard_Integer theMinute,
                                 const Standard_Integer theSecond,
                                 const Standard_Integer theMilliSecond = 0,
                                 const Standard_Integer theMicroSecond = 0);

  // Splits the date, in this order.
  void Values(Standard_Integer& theMonth,
              Standard_Integer& theDay,
              Standard_Integer& theYear,
              Standard_Integer& theHour,
              Standard_Integer& theMinute,
              Standard_Integer& theSecond,
              Standard_Integer& theMilliSecond,
              Standard_Integer& theMicroSecond) const noexcept
  {
    // The order is that of the arguments of SetValues, so the results can be changed and passed
    // back as they are.
    theMonth       = myMonth;
    theDay         = myDay;
    theYear        = myYear;
    theHour        = myHour;
    theMinute      = myMinute;
    theSecond      = mySecond;
    theMilliSecond = myMilliSecond;
    theMicroSecond = myMicroSecond;
  }

  Standard_Integer Month() const noexcept { return myMonth; }
  Standard_Integer Day() const noexcept { return myDay; }
  Standard_Integer Year() const noexcept { return myYear; }
  Standard_Integer Hour() const noexcept { return myHour; }
  Standard_Integer Minute() const noexcept { return myMinute; }
  Standard_Integer Second() const noexcept { return mySecond; }
  // The part of a second is split over two fields: 0.123456 s is millisecond 123 and microsecond
  // 456.
  Standard_Integer MilliSecond() const noexcept { return myMilliSecond; }
  Standard_Integer MicroSecond() const noexcept { return myMicroSecond; }

  // Answers false where SetValues would raise, with the same rules, since SetValues calls it.
  Standard_EXPORT static Standard_Boolean IsValid(const Standard_Integer theMonth,
                                                  const Standard_Integer theDay,
                                                  const Standard_Integer theYear,
                                                  const Standard_Integer theHour,
                                                  const Standard_Integer theMinute,
                                                  const Standard_Integer theSecond,
                                                  const Standard_Integer theMilliSecond = 0,
                                                  const Standard_Integer theMicroSecond = 0) noexcept;

  // Takes a year outside 1 to 9999 too and applies the same divisions to it.
  Standard_EXPORT static Standard_Boolean IsLeap(const Standard_Integer theYear) noexcept;

private:
  // These values make the default constructor yield a valid date without a call to SetValues.
  Standard_Integer myMonth       = 1;
  Standard_Integer myDay         = 1;
  Standard_Integer myYear        = 1970;
  Standard_Integer myHour        = 0;
  Standard_Integer myMinute      = 0;
  Standard_Integer mySecond      = 0;
  Standard_Integer myMilliSecond = 0;
  Standard_Integer myMicroSecond = 0;
};

#endif
