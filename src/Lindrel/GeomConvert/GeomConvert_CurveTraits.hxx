// What the space twin gives GeomConvert_CurveAlgo: its curve types, its
// junction test, its composite builder and its texts.
#ifndef GeomConvert_CurveTraits_HeaderFile
#define GeomConvert_CurveTraits_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColGeom_Array1OfBSplineCurve.hxx>
#include <TColGeom_HArray1OfBSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <Geom_Conic.hxx>
#include <gp_Pnt2d.hxx>

class Convert_ConicToBSplineCurve;
class Geom_Curve;
class Geom_TrimmedCurve;
class Geom_Line;
class Geom_Circle;
class Geom_Ellipse;
class Geom_Hyperbola;
class Geom_Parabola;
class Geom_OffsetCurve;
class GeomConvert_ApproxCurve;

struct GeomConvert_CurveTraits
{
  using BSplineCurve          = Geom_BSplineCurve;
  using BezierCurve           = Geom_BezierCurve;
  using Pnt                   = gp_Pnt;
  using Vec                   = gp_Vec;
  using Array1OfPnt           = TColgp_Array1OfPnt;
  using Array1OfBSplineCurve  = TColGeom_Array1OfBSplineCurve;
  using HArray1OfBSplineCurve = TColGeom_HArray1OfBSplineCurve;
  using Curve                 = Geom_Curve;
  using TrimmedCurve          = Geom_TrimmedCurve;
  using Line                  = Geom_Line;
  using Circle                = Geom_Circle;
  using Ellipse               = Geom_Ellipse;
  using Hyperbola             = Geom_Hyperbola;
  using Parabola              = Geom_Parabola;
  using OffsetCurve           = Geom_OffsetCurve;
  using ApproxCurve           = GeomConvert_ApproxCurve;

  static constexpr const char*      BezierRangeText = "GeomConvert_BSplineCurveToBezierSurface";
  static constexpr const char*      BezierArcText   = "GeomConvert_BSplineCurveToBezierCurve";
  static constexpr const char*      ConcatErrorText = "GeomConvert Concatenation Error";
  static constexpr const char*      UntrimmedTypeText = "No such curve";
  // A trimmed periodic B-spline over its whole period becomes non-periodic.
  static constexpr Standard_Boolean AdjustsPeriodicTrim = Standard_True;
  // The runs of a chain are joined at the composite's end when it touches
  // both ends (a run that closes the loop).
  static constexpr Standard_Boolean RunsJoinAfter = Standard_True;

  [[noreturn]] static void RaiseKnotIndexRange();

  static gp_Pnt InPlane(const gp_Pnt2d& theP) { return gp_Pnt(theP.X(), theP.Y(), 0.0); }

  // Whether curve A ends on the start of B with a tangent junction; raises
  // "GeomConvert curves not C0" when the end points are farther apart than
  // theTol.  The G1 form (theC1 false) classifies with the default
  // precisions, the C1 form with theTol and theAngularTol.
  static Standard_Boolean JunctionIsTangent(const Handle(Geom_BSplineCurve)& A, const Handle(Geom_BSplineCurve)& B,
                                            const Standard_Real theTol, const Standard_Real theAngularTol,
                                            const Standard_Boolean theC1);

  // theResult = theComposite with theCurve added by the composite builder.
  static Standard_Boolean AddToComposite(const Handle(Geom_BSplineCurve)& theComposite,
                                         const Handle(Geom_BSplineCurve)& theCurve, const Standard_Real theTol,
                                         const Standard_Boolean theAfter, Handle(Geom_BSplineCurve)& theResult);

  // The B-spline of a conic converted in standard position, placed in the
  // conic's own axis system.
  static Handle(Geom_BSplineCurve) Place(const Handle(Geom_Conic)& theConic, const Convert_ConicToBSplineCurve& theConv);

  static Handle(Geom2d_BSplineCurve) HermitLaw(const Handle(Geom_BSplineCurve)& theC);

  // Knot merging tolerance of the weight law: Precision::PConfusion(), or a
  // fifth of the knot range when smaller.
  static Standard_Real WeightLawTolerance(const Handle(Geom_BSplineCurve)& theC);
};

#endif
