// What the plane twin gives GeomConvert_CurveAlgo and
// GeomConvert_CurveConversion: its curve types, its junction test, its
// composite builder and its texts.
#ifndef Geom2dConvert_CurveTraits_HeaderFile
#define Geom2dConvert_CurveTraits_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Conic.hxx>
#include <TColGeom2d_Array1OfBSplineCurve.hxx>
#include <TColGeom2d_HArray1OfBSplineCurve.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class Convert_ConicToBSplineCurve;
class Geom2d_Curve;
class Geom2d_TrimmedCurve;
class Geom2d_Line;
class Geom2d_Circle;
class Geom2d_Ellipse;
class Geom2d_Hyperbola;
class Geom2d_Parabola;
class Geom2d_OffsetCurve;
class Geom2dConvert_ApproxCurve;

struct Geom2dConvert_CurveTraits
{
  using BSplineCurve          = Geom2d_BSplineCurve;
  using BezierCurve           = Geom2d_BezierCurve;
  using Pnt                   = gp_Pnt2d;
  using Vec                   = gp_Vec2d;
  using Array1OfPnt           = TColgp_Array1OfPnt2d;
  using Array1OfBSplineCurve  = TColGeom2d_Array1OfBSplineCurve;
  using HArray1OfBSplineCurve = TColGeom2d_HArray1OfBSplineCurve;
  using Curve                 = Geom2d_Curve;
  using TrimmedCurve          = Geom2d_TrimmedCurve;
  using Line                  = Geom2d_Line;
  using Circle                = Geom2d_Circle;
  using Ellipse               = Geom2d_Ellipse;
  using Hyperbola             = Geom2d_Hyperbola;
  using Parabola              = Geom2d_Parabola;
  using OffsetCurve           = Geom2d_OffsetCurve;
  using ApproxCurve           = Geom2dConvert_ApproxCurve;

  static constexpr const char*      BezierRangeText     = "Geom2dConvert_BSplineCurveToBezierCurve";
  static constexpr const char*      BezierArcText       = "Geom2dConvert_BSplineCurveToBezierCurve";
  static constexpr const char*      ConcatErrorText     = "Geom2dConvert Concatenation Error";
  static constexpr const char*      UntrimmedTypeText   = "";
  static constexpr Standard_Boolean AdjustsPeriodicTrim = Standard_False;
  // The plane builder tries the composite's end first whatever the flag.
  static constexpr Standard_Boolean RunsJoinAfter = Standard_False;

  [[noreturn]] static void RaiseKnotIndexRange();

  static const gp_Pnt2d& InPlane(const gp_Pnt2d& theP) { return theP; }

  // Whether curve A ends on the start of B with a tangent junction (the
  // directions agree or are opposite within theAngularTol, measured by the
  // sine of their angle); raises Standard_Failure "Courbes non jointives"
  // when the end points are farther apart than the distance tolerance.  The
  // G1 form (theC1 false) uses Precision::Confusion() and
  // Precision::Angular(), the C1 form theTol and theAngularTol.
  static Standard_Boolean JunctionIsTangent(const Handle(Geom2d_BSplineCurve)& A,
                                            const Handle(Geom2d_BSplineCurve)& B, const Standard_Real theTol,
                                            const Standard_Real theAngularTol, const Standard_Boolean theC1);

  static Standard_Boolean AddToComposite(const Handle(Geom2d_BSplineCurve)& theComposite,
                                         const Handle(Geom2d_BSplineCurve)& theCurve, const Standard_Real theTol,
                                         const Standard_Boolean theAfter, Handle(Geom2d_BSplineCurve)& theResult);

  // The B-spline of a conic converted in standard position, placed on the
  // conic: (x, y) goes to Location + x XDir + y YDir of the conic's frame.
  static Handle(Geom2d_BSplineCurve) Place(const Handle(Geom2d_Conic)&        theConic,
                                           const Convert_ConicToBSplineCurve& theConv);

  static Handle(Geom2d_BSplineCurve) HermitLaw(const Handle(Geom2d_BSplineCurve)& theC);

  static Standard_Real WeightLawTolerance(const Handle(Geom2d_BSplineCurve)& theC);
};

#endif
