/*
 * Turns the raw parameter step between the two ends of a chord into a signed run: the neighbouring
 * points on either side fix the sign, and the step is then reduced by the period in that
 * direction.
 */
#include <BRepTools_PoleChord.hxx>

#include <cmath>

Standard_Boolean BRepTools_PoleChord::Run(const Standard_Boolean theAlongU, const Standard_Real thePeriod,
                                          const Standard_Real theFlat, const gp_Pnt2d& theFrom,
                                          const gp_Pnt2d& theTo, const gp_Pnt2d& theBefore,
                                          const gp_Pnt2d& theAfter, Standard_Real& theRun)
{
  // Written as a negation so that a NaN period is refused too.
  if (!(thePeriod > 0.0))
    return Standard_False;
  const Standard_Real aLine = theAlongU ? theFrom.Y() : theFrom.X();
  const auto          aSide = [&](const gp_Pnt2d& theP) {
    const Standard_Real anOff = (theAlongU ? theP.Y() : theP.X()) - aLine;
    return anOff > theFlat ? 1 : (anOff < -theFlat ? -1 : 0);
  };
  const int aBefore = aSide(theBefore);
  if (aBefore == 0 || aBefore != aSide(theAfter))
    return Standard_False;
  // The left of a run towards +u is +v, of a run towards +v is -u.
  const int           aWay  = theAlongU ? aBefore : -aBefore;
  const Standard_Real aStep = aWay * (theAlongU ? theTo.X() - theFrom.X() : theTo.Y() - theFrom.Y());
  // With period 6 and aWay 1, a step of -2 has floor -1 and becomes 4; a step of 0 is raised to 6
  // below.
  Standard_Real       aRun  = aStep - thePeriod * std::floor(aStep / thePeriod);
  if (aRun <= 1.0e-9 * thePeriod)
    aRun += thePeriod;
  theRun = aWay * aRun;
  return Standard_True;
}
