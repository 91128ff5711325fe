// Ready-made B-spline laws for filling and sweeping: end-blending
// functions, scaling laws that go from a given end value to 1, and the
// arc-length reparameterisation of a curve.
#ifndef Law_HeaderFile
#define Law_HeaderFile

#include <Law_BSpFunc.hxx>
#include <Law_BSpline.hxx>
#include <Law_Linear.hxx>

class Adaptor3d_Curve;

class Law
{
public:
  DEFINE_STANDARD_ALLOC

  //! A cubic on the bounds of LinearLaw from its start value to its end
  //! value, with zero slope at both ends.
  Standard_EXPORT static Handle(Law_BSpFunc) MixBnd(const Handle(Law_Linear)& LinearLaw);

  //! The poles interpolating LinearLaw at the Schoenberg abscissae of the
  //! knots; with more than 3 poles the two first and the two last are made
  //! equal.
  Standard_EXPORT static Handle(TColStd_HArray1OfReal) MixBnd(const Standard_Integer         Degree,
                                                               const TColStd_Array1OfReal&    Knots,
                                                               const TColStd_Array1OfInteger& Mults,
                                                               const Handle(Law_Linear)&      LinearLaw);

  //! The poles of a cubic Hermite tangent function that vanishes beyond knot
  //! Index (ZeroAfterKnot) or before it.
  Standard_EXPORT static Handle(TColStd_HArray1OfReal) MixTgt(const Standard_Integer         Degree,
                                                               const TColStd_Array1OfReal&    Knots,
                                                               const TColStd_Array1OfInteger& Mults,
                                                               const Standard_Boolean         NulOnTheRight,
                                                               const Standard_Integer         Index);

  //! A law on [First, Last] giving the curve parameter at which the arc
  //! length from the start is the same fraction of the whole as the law
  //! parameter of its range; Backward measures from the end.  A curve of
  //! null length gives the linear map.  Standard_ConstructionError for
  //! PointCount below 2, Standard_Failure when the interpolation fails.
  Standard_EXPORT static Handle(Law_BSpline) Reparametrize(const Adaptor3d_Curve& Curve, const Standard_Real First,
                                                           const Standard_Real    Last,
                                                           const Standard_Boolean HasDF,
                                                           const Standard_Boolean HasDL, const Standard_Real DF,
                                                           const Standard_Real DL, const Standard_Boolean Rev,
                                                           const Standard_Integer NbPoints);

  //! From StartValue (or 1) at First to EndValue (or 1) at Last, through
  //! 1 at the middle, with zero slopes at both ends.
  Standard_EXPORT static Handle(Law_BSpline) Scale(const Standard_Real First, const Standard_Real Last,
                                                   const Standard_Boolean HasF, const Standard_Boolean HasL,
                                                   const Standard_Real VFirst, const Standard_Real VLast);

  //! The single-knot cubic form of Scale.
  Standard_EXPORT static Handle(Law_BSpline) ScaleCub(const Standard_Real First, const Standard_Real Last,
                                                      const Standard_Boolean HasF, const Standard_Boolean HasL,
                                                      const Standard_Real VFirst, const Standard_Real VLast);
};

#endif
