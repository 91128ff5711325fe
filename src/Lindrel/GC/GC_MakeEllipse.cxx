/*
 * Makes ellipses from a finished gp_Elips, from radii tested here, or from three points through
 * gce_MakeElips, whose status is passed on.
 */
#include <GC_MakeEllipse.hxx>

#include <gce_MakeElips.hxx>

GC_MakeEllipse::GC_MakeEllipse(const gp_Elips& theE)
{
  SetResult(new Geom_Ellipse(theE));
}

GC_MakeEllipse::GC_MakeEllipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius)
{
  if (theMinorRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  // Equal radii are accepted. Once both tests pass, the major radius cannot be negative either; a
  // major of -1 with a minor of 2 is reported here as gce_AxesOutOfOrder.
  if (theMajorRadius < theMinorRadius)
  {
    TheError = gce_AxesOutOfOrder;
    return;
  }
  SetResult(new Geom_Ellipse(gp_Elips(theA2, theMajorRadius, theMinorRadius)));
}

GC_MakeEllipse::GC_MakeEllipse(const gp_Pnt& theS1, const gp_Pnt& theS2, const gp_Pnt& theCenter)
{
  const gce_MakeElips aMaker(theS1, theS2, theCenter);
  TheError = aMaker.Status();
  if (aMaker.IsDone())
    SetResult(new Geom_Ellipse(aMaker.Value()));
}
