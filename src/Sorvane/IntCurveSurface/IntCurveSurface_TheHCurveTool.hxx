// Static queries of the curve/surface intersector on a curve adaptor: how
// densely a parameter range is sampled (NbSamples) and a deflection-driven
// choice of sample parameters (SamplePars); the other operations forward to
// the adaptor.
#ifndef IntCurveSurface_TheHCurveTool_HeaderFile
#define IntCurveSurface_TheHCurveTool_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>

class IntCurveSurface_TheHCurveTool
{
public:
  DEFINE_STANDARD_ALLOC

  // The number of samples of [theU0, theU1]: 2 for a line, NbPoles + 3 for
  // a Bezier curve, NbKnots x Degree scaled by the curve's whole range over
  // [theU0, theU1] (at least 2) for a B-spline, 10 for any other curve;
  // at most 50.
  Standard_EXPORT static Standard_Integer NbSamples(const Handle(Adaptor3d_HCurve)& C, const Standard_Real theU0,
                                                    const Standard_Real theU1);

  // Increasing sample parameters from theU0 to theU1 into a new array
  // indexed from 1.  A B-spline gets the knot-based candidates (or
  // theMinCount uniform ones when they are fewer) thinned so that the chords
  // stay within theDefl of the dropped points, and within a hundredth of the
  // size of the candidates' box (at least 5 parameters); any other curve
  // gets its NbSamples count, uniform.
  Standard_EXPORT static void SamplePars(const Handle(Adaptor3d_HCurve)& C, const Standard_Real theU0,
                                         const Standard_Real theU1, const Standard_Real theDefl,
                                         const Standard_Integer theMinCount, Handle(TColStd_HArray1OfReal)& thePars);

  static GeomAbs_CurveType GetType(const Handle(Adaptor3d_HCurve)& C) { return C->GetType(); }
  static Standard_Real FirstParameter(const Handle(Adaptor3d_HCurve)& C) { return C->FirstParameter(); }
  static Standard_Real LastParameter(const Handle(Adaptor3d_HCurve)& C) { return C->LastParameter(); }
  static gp_Lin        Line(const Handle(Adaptor3d_HCurve)& C) { return C->Line(); }
  static gp_Circ       Circle(const Handle(Adaptor3d_HCurve)& C) { return C->Circle(); }
  static gp_Elips      Ellipse(const Handle(Adaptor3d_HCurve)& C) { return C->Ellipse(); }
  static gp_Hypr       Hyperbola(const Handle(Adaptor3d_HCurve)& C) { return C->Hyperbola(); }
  static gp_Parab      Parabola(const Handle(Adaptor3d_HCurve)& C) { return C->Parabola(); }
  static gp_Pnt        Value(const Handle(Adaptor3d_HCurve)& C, const Standard_Real U) { return C->Value(U); }
  static void D0(const Handle(Adaptor3d_HCurve)& C, const Standard_Real U, gp_Pnt& P) { C->D0(U, P); }
  static void D1(const Handle(Adaptor3d_HCurve)& C, const Standard_Real U, gp_Pnt& P, gp_Vec& V)
  {
    C->D1(U, P, V);
  }
  static Standard_Real Resolution(const Handle(Adaptor3d_HCurve)& C, const Standard_Real R3d)
  {
    return C->Resolution(R3d);
  }
  static Standard_Boolean IsPeriodic(const Handle(Adaptor3d_HCurve)& C) { return C->IsPeriodic(); }
  static Standard_Real    Period(const Handle(Adaptor3d_HCurve)& C) { return C->Period(); }
  static Standard_Integer NbIntervals(const Handle(Adaptor3d_HCurve)& C, const GeomAbs_Shape S)
  {
    return C->NbIntervals(S);
  }
  static void Intervals(const Handle(Adaptor3d_HCurve)& C, TColStd_Array1OfReal& T, const GeomAbs_Shape S)
  {
    C->Intervals(T, S);
  }
};

#endif
