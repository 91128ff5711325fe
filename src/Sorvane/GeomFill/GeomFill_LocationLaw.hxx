// Where a sweep puts its section: at each parameter of the path a 3x3
// matrix M and a vector V, a point P of the section (in its own
// coordinates) going to M.P + V.  A law may also give the 2D points of
// restriction curves and traces, approximated with the surface: P2d holds,
// in this order, the first restriction (if any), the traces, the last
// restriction (if any), indexed 1..Nb2dCurves().
#ifndef GeomFill_LocationLaw_HeaderFile
#define GeomFill_LocationLaw_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <GeomFill_PipeError.hxx>
#include <MMgt_TShared.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class GeomFill_TrihedronLaw;

DEFINE_STANDARD_HANDLE(GeomFill_LocationLaw, MMgt_TShared)

class GeomFill_LocationLaw : public MMgt_TShared
{
public:
  virtual void                            SetCurve(const Handle(Adaptor3d_HCurve)& C) = 0;
  virtual const Handle(Adaptor3d_HCurve)& GetCurve() const                             = 0;

  //! A fixed matrix every evaluated M is combined with.
  virtual void SetTrsf(const gp_Mat& Transfo) = 0;

  virtual Handle(GeomFill_LocationLaw) Copy() const = 0;

  virtual Standard_Boolean D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V, TColgp_Array1OfPnt2d& Poles2d) = 0;
  virtual Standard_Boolean D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V)                                = 0;

  //! Standard_NotImplemented "GeomFill_LocationLaw::D1" unless overridden.
  Standard_EXPORT virtual Standard_Boolean D1(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM,
                                              gp_Vec& DV, TColgp_Array1OfPnt2d& Poles2d,
                                              TColgp_Array1OfVec2d& DPoles2d);

  //! Standard_NotImplemented "GeomFill_LocationLaw::D2" unless overridden.
  Standard_EXPORT virtual Standard_Boolean D2(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM,
                                              gp_Vec& DV, gp_Mat& D2M, gp_Vec& D2V,
                                              TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d,
                                              TColgp_Array1OfVec2d& D2Poles2d);

  //! TraceNumber() plus one for each restriction.
  Standard_EXPORT Standard_Integer Nb2dCurves() const;

  virtual Standard_Boolean HasFirstRestriction() const { return Standard_False; }
  virtual Standard_Boolean HasLastRestriction() const { return Standard_False; }
  virtual Standard_Integer TraceNumber() const { return 0; }

  virtual GeomFill_PipeError ErrorStatus() const { return GeomFill_LawOk; }

  virtual Standard_Integer NbIntervals(const GeomAbs_Shape S) const                        = 0;
  virtual void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const = 0;
  virtual void             SetInterval(const Standard_Real First, const Standard_Real Last)  = 0;
  virtual void             GetInterval(Standard_Real& First, Standard_Real& Last) const      = 0;
  virtual void             GetDomain(Standard_Real& First, Standard_Real& Last) const        = 0;

  //! Standard_NotImplemented "GeomFill_LocationLaw::Resolution" unless
  //! overridden.
  Standard_EXPORT virtual void Resolution(const Standard_Integer Index, const Standard_Real Tol,
                                          Standard_Real& TolU, Standard_Real& TolV) const;

  virtual void SetTolerance(const Standard_Real /*Tol3d*/, const Standard_Real /*Tol2d*/) {}

  //! The largest factor by which M can enlarge the section.
  virtual Standard_Real GetMaximalNorm() = 0;

  //! A mean M and V over the current interval.
  virtual void GetAverageLaw(gp_Mat& AM, gp_Vec& AV) = 0;

  //! A pure translation (resp. rotation about a fixed centre); Error is
  //! left untouched by these defaults.
  virtual Standard_Boolean IsTranslation(Standard_Real& /*Error*/) const { return Standard_False; }
  virtual Standard_Boolean IsRotation(Standard_Real& /*Error*/) const { return Standard_False; }

  //! Standard_NotImplemented "GeomFill_SectionLaw::Rotation" unless
  //! overridden.
  Standard_EXPORT virtual void Rotation(gp_Pnt& Center) const;

  DEFINE_STANDARD_RTTI(GeomFill_LocationLaw)

protected:
  GeomFill_LocationLaw() = default;

  //! True when some entry of the matrix differs from the identity's by
  //! more than 1e-14.
  Standard_EXPORT static Standard_Boolean differsFromIdentity(const gp_Mat& theMatrix);

  //! The bounds of continuity S of a path and of its frame law fused, on
  //! the path's range: the frame may answer the bounds of its whole path
  //! or of no path at all (a fixed frame answers +-infinity), so only its
  //! bounds inside the range are kept, between the range's own ends.
  Standard_EXPORT static void fusedIntervals(const Adaptor3d_HCurve& thePath, const GeomFill_TrihedronLaw& theLaw,
                                             const GeomAbs_Shape S, TColStd_SequenceOfReal& theBounds);
};

#endif
