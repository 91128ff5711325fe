/*
 * Samples the nearest surface point for the fitting. One extrema solver is built with the surface
 * and then run again for each curve point, so its results belong to the latest Value call, and
 * calls on one object must not overlap.
 */
#include <ProjLib_OnSurface.hxx>

#include <Precision.hxx>

#include <cfloat>
#include <iostream>

ProjLib_OnSurface::ProjLib_OnSurface(const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S)
    : myCurve(C)
{
  myNbPnt             = 1;
  myNbPnt2d           = 0;
  const Standard_Real aTol = Precision::Parametric(Precision::Confusion());
  // The curve's first point only serves to construct the solver; Value supplies the real one.
  myExtPS.reset(new Extrema_ExtPS(C->Value(C->FirstParameter()), S->Surface(), aTol, aTol, Extrema_SeekBoth,
                                  Extrema_SampleGrid));
}

ProjLib_OnSurface::~ProjLib_OnSurface() = default;

Standard_Boolean ProjLib_OnSurface::Value(const Standard_Real U, NCollection_Array1<gp_Pnt2d>&,
                                          NCollection_Array1<gp_Pnt>& P3d) const
{
  myExtPS->Perform(myCurve->Value(U));
  Standard_Integer anIndex = 0;
  Standard_Real    aBest   = DBL_MAX;
  for (Standard_Integer i = 1; i <= myExtPS->NbExt(); ++i)
  {
    // The extrema may include distance maxima, so the smallest distance is sought; on a tie the
    // first index stays.
    if (myExtPS->SquareDistance(i) < aBest)
    {
      aBest   = myExtPS->SquareDistance(i);
      anIndex = i;
    }
  }
  if (anIndex == 0)
  {
    std::cout << " Extrema non trouve pour U = " << U << std::endl;
    P3d(1) = gp_Pnt(0.0, 0.0, 0.0);
  }
  else
    P3d(1) = myExtPS->Point(anIndex).Value();
  return Standard_True;
}

Standard_Boolean ProjLib_OnSurface::D1(const Standard_Real, NCollection_Array1<gp_Vec2d>&,
                                       NCollection_Array1<gp_Vec>&) const
{
  return Standard_False;
}
