/*
 * Builds arcs of an ellipse by passing each constructor's arguments to a trimming helper: two
 * parameters go to Trim, a point then a parameter to TrimFrom, two points to TrimBetween. The
 * bodies test nothing and set no status themselves.
 */
#include <GC_MakeArcOfEllipse.hxx>

GC_MakeArcOfEllipse::GC_MakeArcOfEllipse(const gp_Elips& theC, const Standard_Real theAlpha1,
                                         const Standard_Real theAlpha2, const Standard_Boolean theSense)
{
  Trim(theC, theAlpha1, theAlpha2, theSense);
}

GC_MakeArcOfEllipse::GC_MakeArcOfEllipse(const gp_Elips& theC, const gp_Pnt& theP, const Standard_Real theAlpha,
                                         const Standard_Boolean theSense)
{
  TrimFrom(theC, theP, theAlpha, theSense);
}

GC_MakeArcOfEllipse::GC_MakeArcOfEllipse(const gp_Elips& theC, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                         const Standard_Boolean theSense)
{
  TrimBetween(theC, theP1, theP2, theSense);
}
