/*
 * Gives section laws a B-spline form of their curve, tolerances and weights laid out per pole, a
 * sum of sample points and an arc length.
 */
#include <GeomFill_SectionTools.hxx>

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <Precision.hxx>

Handle(Geom_BSplineCurve) GeomFill_SectionTools::SectionCurve(const Handle(Geom_Curve)& C)
{
  Handle(Geom_BSplineCurve) B = Handle(Geom_BSplineCurve)::DownCast(C);
  // The caller gets its own curve back, not a copy, so changing the result changes C too.
  if (!B.IsNull())
    return B;
  B = GeomConvert::CurveToBSplineCurve(C, Convert_QuasiAngular);
  if (B->IsPeriodic())
    B->RemoveKnot(1, B->Degree() / 2 + 1, Precision::Confusion()); // kept as it is when refused
  return B;
}

void GeomFill_SectionTools::PoleTolerances(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                           TColStd_Array1OfReal& Tol3d)
{
  Tol3d.Init(SurfTol);
  // For 4 poles, SurfTol 1e-3 and BoundTol 1e-4 give 1e-4, 1e-3, 1e-3, 1e-4.
  if (SurfTol > BoundTol)
  {
    Tol3d(Tol3d.Lower()) = BoundTol;
    Tol3d(Tol3d.Upper()) = BoundTol;
  }
}

void GeomFill_SectionTools::Weights(const Geom_BSplineCurve& B, TColStd_Array1OfReal& W)
{
  if (B.IsRational())
    B.Weights(W);
  else
    W.Init(1.0);
}

gp_XYZ GeomFill_SectionTools::SamplesSum(const Geom_BSplineCurve& B, const Standard_Real U0)
{
  const Standard_Real Step = (B.LastParameter() - U0) / 20.0;
  gp_XYZ              Sum(0.0, 0.0, 0.0);
  // Both ends count, so a mean needs a division by 21, not 20.
  for (Standard_Integer k = 0; k <= 20; ++k)
    Sum += B.Value(U0 + k * Step).XYZ();
  return Sum;
}

Standard_Real GeomFill_SectionTools::Length(const Handle(Geom_Curve)& C)
{
  GeomAdaptor_Curve AC(C);
  return GCPnts_AbscissaPoint::Length(AC);
}
