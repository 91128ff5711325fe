// A moving frame along a path curve: at each parameter the tangent, normal
// and binormal, with their first and second derivatives.
//
// The law holds the whole path and the path restricted to the current
// interval (the same object until SetInterval).  SetInterval always trims
// from the whole path; SetCurve puts the whole path back.  Evaluations may
// write working storage, so one law object serves one thread at a time.
#ifndef GeomFill_TrihedronLaw_HeaderFile
#define GeomFill_TrihedronLaw_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <GeomFill_PipeError.hxx>
#include <MMgt_TShared.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_TrihedronLaw, MMgt_TShared)

class GeomFill_TrihedronLaw : public MMgt_TShared
{
public:
  Standard_EXPORT virtual void SetCurve(const Handle(Adaptor3d_HCurve)& C);

  //! An independent law of the same kind with the same settings.
  virtual Handle(GeomFill_TrihedronLaw) Copy() const = 0;

  virtual GeomFill_PipeError ErrorStatus() const { return GeomFill_LawOk; }

  //! Tangent, normal and binormal at Param; false when the law cannot give
  //! a frame there.
  virtual Standard_Boolean D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal, gp_Vec& BiNormal) = 0;

  //! Standard_NotImplemented " GeomFill_TrihedronLaw::D2" unless overridden.
  Standard_EXPORT virtual Standard_Boolean D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                              gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& BiNormal,
                                              gp_Vec& DBiNormal);

  //! Standard_NotImplemented " GeomFill_TrihedronLaw::D2" unless overridden.
  Standard_EXPORT virtual Standard_Boolean D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                              gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal,
                                              gp_Vec& D2Normal, gp_Vec& BiNormal, gp_Vec& DBiNormal,
                                              gp_Vec& D2BiNormal);

  //! Number of intervals of continuity S; Intervals fills T(1..NbIntervals+1).
  virtual Standard_Integer NbIntervals(const GeomAbs_Shape S) const                = 0;
  virtual void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const = 0;

  //! Restricts the law to [First, Last] of the whole path.
  Standard_EXPORT virtual void SetInterval(const Standard_Real First, const Standard_Real Last);

  //! A mean frame over the current interval.
  virtual void GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal) = 0;

  //! The frame does not depend on the parameter.
  virtual Standard_Boolean IsConstant() const { return Standard_False; }
  //! The frame is determined by the path curve alone.
  virtual Standard_Boolean IsOnlyBy3dCurve() const { return Standard_False; }

  //! The bounds of the current (trimmed) path.
  Standard_EXPORT void GetInterval(Standard_Real& First, Standard_Real& Last) const;

  DEFINE_STANDARD_RTTI(GeomFill_TrihedronLaw)

protected:
  GeomFill_TrihedronLaw() = default;

  //! The derivative of F / |F| from F and F'.
  static gp_Vec DNormalized(const gp_Vec& F, const gp_Vec& DF)
  {
    const Standard_Real aNorm = F.Magnitude();
    return (DF - F * ((F * DF) / (aNorm * aNorm))) / aNorm;
  }

  //! The second derivative of F / |F| from F, F' and F''.
  static gp_Vec D2Normalized(const gp_Vec& F, const gp_Vec& DF, const gp_Vec& D2F)
  {
    const Standard_Real aN  = F.Magnitude();
    const Standard_Real aN3 = aN * aN * aN;
    const Standard_Real aN5 = aN3 * aN * aN;
    const Standard_Real aFD = F * DF;
    return D2F / aN - DF * (2.0 * aFD / aN3) - F * ((DF.SquareMagnitude() + F * D2F) / aN3 - 3.0 * aFD * aFD / aN5);
  }

  //! The continuity asked of the path for a frame of continuity S, two
  //! orders higher (C0 -> C2, C1 -> C3, above -> CN); G1 and G2 raise
  //! Standard_OutOfRange.
  Standard_EXPORT static GeomAbs_Shape raisedContinuity(const GeomAbs_Shape S);

  //! The direction of a straight path or the axis of a conic one: false
  //! for any other kind of path.
  Standard_EXPORT static Standard_Boolean lineOrConicAxis(const Adaptor3d_HCurve& thePath, gp_Dir& theAxis);

  //! The mean frame of 21 evaluations of D0 over the current interval,
  //! made orthonormal.
  Standard_EXPORT void meanFrame(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal);

  Handle(Adaptor3d_HCurve) myCurve; // the whole path
  Handle(Adaptor3d_HCurve) myTrimmed; // the path on the current interval
};

#endif
