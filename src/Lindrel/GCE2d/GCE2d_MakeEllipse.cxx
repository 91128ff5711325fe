/*
 * Makes ellipses held by handle. A given gp_Elips2d is wrapped directly; the other constructors
 * let gce_MakeElips2d test the input and compute the value, copy its status, and create the object
 * only if it succeeded.
 */
#include <GCE2d_MakeEllipse.hxx>

#include <gce_MakeElips2d.hxx>

GCE2d_MakeEllipse::GCE2d_MakeEllipse(const gp_Elips2d& theE)
{
  SetResult(new Geom2d_Ellipse(theE));
}

GCE2d_MakeEllipse::GCE2d_MakeEllipse(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                                     const Standard_Real theMinorRadius, const Standard_Boolean theSense)
{
  const gce_MakeElips2d aMaker(theMajorAxis, theMajorRadius, theMinorRadius, theSense);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Ellipse(aMaker.Value()));
}

GCE2d_MakeEllipse::GCE2d_MakeEllipse(const gp_Ax22d& theAxis, const Standard_Real theMajorRadius,
                                     const Standard_Real theMinorRadius)
{
  const gce_MakeElips2d aMaker(theAxis, theMajorRadius, theMinorRadius);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Ellipse(aMaker.Value()));
}

GCE2d_MakeEllipse::GCE2d_MakeEllipse(const gp_Pnt2d& theS1, const gp_Pnt2d& theS2, const gp_Pnt2d& theCenter)
{
  // The order of the points matters: with the centre at the origin, theS1 = (5, 0) and theS2 = (1,
  // 3) give radii 5 and 3.
  const gce_MakeElips2d aMaker(theS1, theS2, theCenter);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom2d_Ellipse(aMaker.Value()));
}
