// One use of an edge in a loop of a face, developed: its parameter curve
// (null on a plane for an edge read from its 3D curve, seen in the
// plane), its range as the loop runs it, the whole periods of a closed
// surface it is moved by, and its ends so moved.
#ifndef BRepGProp_EdgeUse_HeaderFile
#define BRepGProp_EdgeUse_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec2d.hxx>

#include <vector>

struct BRepGProp_EdgeUse
{
  DEFINE_STANDARD_ALLOC

  Handle(Geom2d_Curve) Curve;
  // Curve where a walk along it asks many values of each span: their
  // polynomials kept (null: Curve itself evaluated).
  Geom2dAdaptor_Curve* Walk = nullptr;
  Handle(Geom_Curve)   Curve3d; // seen in the frame of Plane through Place
  gp_Trsf              Place;
  gp_Ax3               Plane;
  double               From = 0.0, To = 0.0;
  gp_Vec2d             Shift;
  gp_Pnt2d             Start, End;
  double               Tol = 0.0;

  // The point and the derivative at theT, developed.
  void D1(const double theT, gp_Pnt2d& theP, gp_Vec2d& theD) const
  {
    if (Curve.IsNull())
    {
      gp_Pnt aP;
      gp_Vec aD;
      Curve3d->D1(theT, aP, aD);
      aP.Transform(Place);
      aD.Transform(Place);
      const gp_Vec aX(Plane.XDirection()), aY(Plane.YDirection());
      const gp_Vec anOff(Plane.Location(), aP);
      theP.SetCoord(anOff.Dot(aX), anOff.Dot(aY));
      theD.SetCoord(aD.Dot(aX), aD.Dot(aY));
      return;
    }
    if (Walk)
      Walk->D1(theT, theP, theD);
    else
      Curve->D1(theT, theP, theD);
    theP.Translate(Shift);
  }

  // The point at theT, not developed.
  Standard_EXPORT gp_Pnt2d Value(const double theT) const;

  // The parameter curve through its trims (null: none).
  Standard_EXPORT const Geom2d_Curve* BasisCurve() const;

  // The degree where the piece is a polynomial curve between its knots (a
  // line, a B-spline without weights), -1 otherwise.
  Standard_EXPORT int PolynomialDegree() const;

  // Whether it runs straight and at a steady pace in the parameter plane:
  // a line, or a B-spline of degree 1 and two poles.
  Standard_EXPORT bool IsStraight() const;

  // Whether it lies on the line through its ends, along u or v within
  // theEps where it is no line: a B-spline whose poles share one
  // coordinate (its points, their weighted means, share it too).
  Standard_EXPORT bool IsOnLine(const double theEps) const;

  // The parameters within (theFrom, theTo) where it crosses a line u = a
  // value of theUBreaks or v = one of theVBreaks, appended: exact on a
  // line, found between samples and refined by Newton's steps (kept in
  // the bracket) otherwise.
  Standard_EXPORT void Crossings(const double theFrom, const double theTo, const std::vector<double>& theUBreaks,
                                 const std::vector<double>& theVBreaks, std::vector<double>& theCuts) const;
};

#endif
