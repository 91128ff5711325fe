/*
 * Makes hyperbolas held by handle. An existing gp_Hypr2d is wrapped directly, while axes with
 * radii, or three points, go through gce_MakeHypr2d; its status is taken over in both outcomes,
 * and its value only when it is done.
 */
#include <GCE2d_MakeHyperbola.hxx>

#include <gce_MakeHypr2d.hxx>

GCE2d_MakeHyperbola::GCE2d_MakeHyperbola(const gp_Hypr2d& theH)
{
  SetResult(new Geom2d_Hyperbola(theH));
}

GCE2d_MakeHyperbola::GCE2d_MakeHyperbola(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                                         const Standard_Real theMinorRadius, const Standard_Boolean theSense)
{
  // The radii are passed on untested. Unlike those of an ellipse, they need no order between them:
  // a hyperbola's minor radius may exceed its major one.
  const gce_MakeHypr2d aMaker(theMajorAxis, theMajorRadius, theMinorRadius, theSense);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Hyperbola(aMaker.Value()));
}

GCE2d_MakeHyperbola::GCE2d_MakeHyperbola(const gp_Ax22d& theAxis, const Standard_Real theMajorRadius,
                                         const Standard_Real theMinorRadius)
{
  const gce_MakeHypr2d aMaker(theAxis, theMajorRadius, theMinorRadius);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Hyperbola(aMaker.Value()));
}

GCE2d_MakeHyperbola::GCE2d_MakeHyperbola(const gp_Pnt2d& theS1, const gp_Pnt2d& theS2, const gp_Pnt2d& theCenter)
{
  const gce_MakeHypr2d aMaker(theS1, theS2, theCenter);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Hyperbola(aMaker.Value()));
}
