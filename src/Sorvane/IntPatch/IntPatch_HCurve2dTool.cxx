/*
 * Picks a sample count for a 2D curve from its kind, working in reals until the final conversion.
 */
#include <IntPatch_HCurve2dTool.hxx>

Standard_Integer IntPatch_HCurve2dTool::NbSamples(const Handle(Adaptor2d_HCurve2d)& C, const Standard_Real U0,
                                                  const Standard_Real U1)
{
  Standard_Real n;
  switch (C->GetType())
  {
  case GeomAbs_Line:
    return 2;
  case GeomAbs_BezierCurve:
    n = C->NbPoles() + 3.0;
    break;
  case GeomAbs_BSplineCurve: {
    const Standard_Real aRange = C->LastParameter() - C->FirstParameter();
    if (!(aRange > 0.0))
      return 10; // a degenerate curve: nothing to scale by
    n = Standard_Real(C->NbKnots()) * C->Degree() * (U1 - U0) / aRange;
    if (n < 2.0)
      n = 2.0;
    break;
  }
  default:
    return 25;
  }
  // The cap is tested before the cast, so a huge count does not overflow; 7.5 is cut to 7.
  return n > 50.0 ? 50 : Standard_Integer(n);
}
