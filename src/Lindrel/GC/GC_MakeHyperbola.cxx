/*
 * Makes hyperbolas from a finished gp_Hypr, from radii tested here, or from three points through
 * gce_MakeHypr, whose status is passed on.
 */
#include <GC_MakeHyperbola.hxx>

#include <gce_MakeHypr.hxx>

GC_MakeHyperbola::GC_MakeHyperbola(const gp_Hypr& theH)
{
  SetResult(new Geom_Hyperbola(theH));
}

GC_MakeHyperbola::GC_MakeHyperbola(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                                   const Standard_Real theMinorRadius)
{
  // Each radius needs its own test because neither bounds the other: a major of 1 with a minor of
  // 3 is valid.
  if (theMajorRadius < 0.0 || theMinorRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(new Geom_Hyperbola(gp_Hypr(theA2, theMajorRadius, theMinorRadius)));
}

GC_MakeHyperbola::GC_MakeHyperbola(const gp_Pnt& theS1, const gp_Pnt& theS2, const gp_Pnt& theCenter)
{
  const gce_MakeHypr aMaker(theS1, theS2, theCenter);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Hyperbola(aMaker.Value()));
}
