/*
 * Shifts a parameter by whole periods towards a range.
 */
#include <GeomInt.hxx>

#include <cmath>

Standard_Boolean GeomInt::AdjustPeriodic(const Standard_Real Par, const Standard_Real ParMin,
                                         const Standard_Real ParMax, const Standard_Real Period,
                                         Standard_Real& NewPar, Standard_Real& Offset, const Standard_Real Eps)
{
  Offset = 0.0;
  NewPar = Par;
  if (!(Period > 0.0))
    return Standard_False;
  const Standard_Boolean isBelow = (ParMin - Par) > Eps;
  const Standard_Boolean isAbove = (Par - ParMax) > Eps;
  if (isBelow || isAbove)
  {
    // Measuring to the far bound makes truncation stop inside: for range [0, 5] and period 5, -7
    // gives 12 / 5, cut to 2, so 3; 7 gives -7 / 5, cut to -1, so 2.
    const Standard_Real aDist = isBelow ? ParMax - Par : ParMin - Par;
    Offset                    = std::trunc(aDist / Period) * Period;
    NewPar                    = Par + Offset;
  }
  return Offset > 0.0;
}
