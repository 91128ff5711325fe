// How the sampling classes read a curve, the same way for a space curve and
// a plane one: points and derivatives come back as 3D values (a plane curve
// lies in Z = 0), and the polynomial forms are asked through the curve's
// Bezier or B-spline object.  Header only; used by CPnts and GCPnts.
#ifndef CPnts_CurveTool_HeaderFile
#define CPnts_CurveTool_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class CPnts_CurveTool
{
public:
  DEFINE_STANDARD_ALLOC

  static void D0(const Adaptor3d_Curve& theC, const Standard_Real theU, gp_Pnt& theP) { theC.D0(theU, theP); }
  static void D0(const Adaptor2d_Curve2d& theC, const Standard_Real theU, gp_Pnt& theP)
  {
    gp_Pnt2d aP;
    theC.D0(theU, aP);
    theP.SetCoord(aP.X(), aP.Y(), 0.0);
  }

  static gp_Pnt Value(const Adaptor3d_Curve& theC, const Standard_Real theU) { return theC.Value(theU); }
  static gp_Pnt Value(const Adaptor2d_Curve2d& theC, const Standard_Real theU)
  {
    const gp_Pnt2d aP = theC.Value(theU);
    return gp_Pnt(aP.X(), aP.Y(), 0.0);
  }

  static void D1(const Adaptor3d_Curve& theC, const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV)
  {
    theC.D1(theU, theP, theV);
  }
  static void D1(const Adaptor2d_Curve2d& theC, const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV)
  {
    gp_Pnt2d aP;
    gp_Vec2d aV;
    theC.D1(theU, aP, aV);
    theP.SetCoord(aP.X(), aP.Y(), 0.0);
    theV.SetCoord(aV.X(), aV.Y(), 0.0);
  }

  static void D2(const Adaptor3d_Curve& theC, const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1,
                 gp_Vec& theV2)
  {
    theC.D2(theU, theP, theV1, theV2);
  }
  static void D2(const Adaptor2d_Curve2d& theC, const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1,
                 gp_Vec& theV2)
  {
    gp_Pnt2d aP;
    gp_Vec2d aV1, aV2;
    theC.D2(theU, aP, aV1, aV2);
    theP.SetCoord(aP.X(), aP.Y(), 0.0);
    theV1.SetCoord(aV1.X(), aV1.Y(), 0.0);
    theV2.SetCoord(aV2.X(), aV2.Y(), 0.0);
  }

  // The magnitude of the adaptor's first derivative at theU.
  static Standard_Real Speed(const Adaptor3d_Curve& theC, const Standard_Real theU)
  {
    return theC.DN(theU, 1).Magnitude();
  }
  static Standard_Real Speed(const Adaptor2d_Curve2d& theC, const Standard_Real theU)
  {
    return theC.DN(theU, 1).Magnitude();
  }

  static Standard_Real Radius(const Adaptor3d_Curve& theC) { return theC.Circle().Radius(); }
  static Standard_Real Radius(const Adaptor2d_Curve2d& theC) { return theC.Circle().Radius(); }

  // The pole count of the curve's Bezier or B-spline object; 0 for the
  // other kinds.
  template <class TheCurve>
  static Standard_Integer NbPoles(const TheCurve& theC)
  {
    switch (theC.GetType())
    {
      case GeomAbs_BezierCurve:
        return theC.Bezier()->NbPoles();
      case GeomAbs_BSplineCurve:
        return theC.BSpline()->NbPoles();
      default:
        return 0;
    }
  }

  // The degree of the curve's Bezier or B-spline object; 0 for the other
  // kinds.
  template <class TheCurve>
  static Standard_Integer Degree(const TheCurve& theC)
  {
    switch (theC.GetType())
    {
      case GeomAbs_BezierCurve:
        return theC.Bezier()->Degree();
      case GeomAbs_BSplineCurve:
        return theC.BSpline()->Degree();
      default:
        return 0;
    }
  }

  // Whether the curve's Bezier or B-spline object is rational; false for
  // the other kinds.
  template <class TheCurve>
  static Standard_Boolean IsRationalPolynomial(const TheCurve& theC)
  {
    switch (theC.GetType())
    {
      case GeomAbs_BezierCurve:
        return theC.Bezier()->IsRational();
      case GeomAbs_BSplineCurve:
        return theC.BSpline()->IsRational();
      default:
        return Standard_False;
    }
  }

  // The magnitude of the first derivative of a two-pole polynomial curve
  // (constant along it): the Bezier form at 0, the B-spline form at its
  // first parameter.
  template <class TheCurve>
  static Standard_Real LinearSpeed(const TheCurve& theC)
  {
    if (theC.GetType() == GeomAbs_BezierCurve)
      return theC.Bezier()->DN(0.0, 1).Magnitude();
    const auto& aBS = theC.BSpline();
    return aBS->DN(aBS->FirstParameter(), 1).Magnitude();
  }
};

#endif
