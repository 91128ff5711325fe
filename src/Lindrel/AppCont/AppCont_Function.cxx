/*
 * Holds the out-of-line virtual destructor and the default periodicity answer, which ignores the
 * index.
 */
#include <AppCont_Function.hxx>

AppCont_Function::~AppCont_Function() = default;

void AppCont_Function::PeriodInformation(const Standard_Integer, Standard_Boolean& theIsPeriodic,
                                         Standard_Real& thePeriod) const
{
  theIsPeriodic = Standard_False;
  thePeriod     = 0.0;
}
