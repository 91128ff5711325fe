// The sampled polygon of a 2D curve over a bounded domain, as the polygon
// interference reads it.  Each vertex remembers the curve parameter it was
// sampled at, so that a position on a segment maps back to an approximate
// curve parameter.  The deflection estimate bounds the distance between the
// curve and the polygon; the box is enlarged by it.
//
// A polygon can be thinned to the stretches that may enter the box of
// another polygon and densified there (ComputeWithBox).  All storage is sized
// at construction: twice the initial sample count.
#ifndef Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter_HeaderFile
#define Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <IntRes2d_Domain.hxx>
#include <Intf_Polygon2d.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter : public Intf_Polygon2d
{
public:
  DEFINE_STANDARD_ALLOC

  // NbPnt samples (at least 3) evenly spaced in parameter over D, which must
  // be bounded at both ends.  The estimate is at least min(1e-9, Tol / 100).
  Standard_EXPORT Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter(const Adaptor2d_Curve2d& C,
                                                                     const Standard_Integer   NbPnt,
                                                                     const IntRes2d_Domain&   D,
                                                                     const Standard_Real      Tol);

  // Keeps the segments that may enter OtherBox (widened by the estimate),
  // refines them by curve midpoints and multiplies the estimate by 1.5.  C
  // must be the curve the polygon was built on.
  Standard_EXPORT void ComputeWithBox(const Adaptor2d_Curve2d& C, const Bnd_Box2d& OtherBox);

  Standard_Real DeflectionOverEstimation() const override { return TheDeflection; }

  // Sets the estimate and enlarges the box by it.
  void DeflectionOverEstimation(const Standard_Real x)
  {
    TheDeflection = x;
    myBox.Enlarge(x);
  }

  Standard_Integer NbSegments() const override { return NbPntIn - 1; }

  Standard_EXPORT void Segment(const Standard_Integer theIndex, gp_Pnt2d& theBegin,
                               gp_Pnt2d& theEnd) const override;

  // The parameter at position t (0 at the segment's first point, 1 at its
  // last) along segment Index, interpolated linearly between the sample
  // parameters of its two ends.
  Standard_EXPORT Standard_Real ApproxParamOnCurve(const Standard_Integer Index, const Standard_Real t) const;

  // False when no segment turns by more than a right angle against the
  // first one, so that the polygon cannot cross itself.
  Standard_EXPORT Standard_Boolean AutoIntersectionIsPossible() const;

  Standard_Real FirstKeptParameter() const { return TheParams.Value(TheIndex.Value(1)); }
  Standard_Real LastKeptParameter() const { return TheParams.Value(TheIndex.Value(NbPntIn)); }

  // Writes nothing.
  void Dump() const {}

private:
  Standard_Real        TheDeflection;
  Standard_Integer     NbPntIn;
  Standard_Integer     TheMaxNbPoints;
  TColgp_Array1OfPnt2d ThePnts;
  TColStd_Array1OfReal TheParams;
  TColStd_Array1OfInteger TheIndex;
};

#endif
