/*
 * Trims an ellipse to an arc, turning points into parameters where needed through the inherited
 * helpers; no input is tested here.
 */
#include <GCE2d_MakeArcOfEllipse.hxx>

GCE2d_MakeArcOfEllipse::GCE2d_MakeArcOfEllipse(const gp_Elips2d& theC, const Standard_Real theAlpha1,
                                               const Standard_Real theAlpha2, const Standard_Boolean theSense)
{
  Trim(theC, theAlpha1, theAlpha2, theSense);
}

GCE2d_MakeArcOfEllipse::GCE2d_MakeArcOfEllipse(const gp_Elips2d& theC, const gp_Pnt2d& theP,
                                               const Standard_Real theAlpha, const Standard_Boolean theSense)
{
  TrimFrom(theC, theP, theAlpha, theSense);
}

GCE2d_MakeArcOfEllipse::GCE2d_MakeArcOfEllipse(const gp_Elips2d& theC, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2,
                                               const Standard_Boolean theSense)
{
  // The ellipse is closed, so theSense picks the arc: parameters 0 and pi/2 keep a quarter when
  // true, the other three quarters when false.
  TrimBetween(theC, theP1, theP2, theSense);
}
