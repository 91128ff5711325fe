// The location law of draft sweeping: the frame of a draft trihedron along
// the path, and, when a stop surface is given and every sampled draft line
// meets it, two 2D curves: the parameters (u, v) on the stop surface where
// the draft line through the path point meets it, and (w, t) with w the
// distance along the draft line.  The meeting points are found by Newton
// iterations started from 41 samples computed once, by intersecting the
// sampled draft lines with the surface.
#ifndef GeomFill_LocationDraft_HeaderFile
#define GeomFill_LocationDraft_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <GeomFill_DraftTrihedron.hxx>
#include <GeomFill_LocationLaw.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_Dir.hxx>
#include <math_Vector.hxx>

class GeomFill_FunctionDraft;

DEFINE_STANDARD_HANDLE(GeomFill_LocationDraft, GeomFill_LocationLaw)

class GeomFill_LocationDraft : public GeomFill_LocationLaw
{
public:
  Standard_EXPORT GeomFill_LocationDraft(const gp_Dir& Direction, const Standard_Real Angle);

  Standard_EXPORT void SetStopSurf(const Handle(Adaptor3d_HSurface)& Surf);
  Standard_EXPORT void SetAngle(const Standard_Real Angle);

  Standard_EXPORT void                            SetCurve(const Handle(Adaptor3d_HCurve)& C) override;
  Standard_EXPORT const Handle(Adaptor3d_HCurve)& GetCurve() const override;
  Standard_EXPORT void                            SetTrsf(const gp_Mat& Transfo) override;
  Standard_EXPORT Handle(GeomFill_LocationLaw)    Copy() const override;

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V) override;
  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V,
                                      TColgp_Array1OfPnt2d& Poles2d) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                      TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM, gp_Vec& DV,
                                      gp_Mat& D2M, gp_Vec& D2V, TColgp_Array1OfPnt2d& Poles2d,
                                      TColgp_Array1OfVec2d& DPoles2d, TColgp_Array1OfVec2d& D2Poles2d) override;

  Standard_Boolean HasFirstRestriction() const override { return Standard_False; }
  Standard_Boolean HasLastRestriction() const override { return myIntersec; }
  Standard_Integer TraceNumber() const override { return myIntersec ? 1 : 0; }

  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT void             SetInterval(const Standard_Real First, const Standard_Real Last) override;
  Standard_EXPORT void             GetInterval(Standard_Real& First, Standard_Real& Last) const override;
  Standard_EXPORT void             GetDomain(Standard_Real& First, Standard_Real& Last) const override;

  //! Index 1 (the curve on the stop surface): the surface's resolutions;
  //! any other: Tol itself.
  Standard_EXPORT void Resolution(const Standard_Integer Index, const Standard_Real Tol, Standard_Real& TolU,
                                  Standard_Real& TolV) const override;

  Standard_Real GetMaximalNorm() override { return 1.0; }

  Standard_EXPORT void GetAverageLaw(gp_Mat& AM, gp_Vec& AV) override;

  Standard_EXPORT Standard_Boolean IsTranslation(Standard_Real& Error) const override;
  Standard_EXPORT Standard_Boolean IsRotation(Standard_Real& Error) const override;
  Standard_EXPORT void             Rotation(gp_Pnt& Center) const override;

  //! Every sampled draft line meets the stop surface.
  Standard_Boolean IsIntersec() const noexcept { return myIntersec; }
  gp_Dir           Direction() const noexcept { return myDir; }

  DEFINE_STANDARD_RTTI(GeomFill_LocationDraft)

private:
  void Prepare();
  // The start of the Newton search at theT from the samples.
  void startingPoint(const Standard_Real theT, Standard_Real& theW, Standard_Real& theU, Standard_Real& theV) const;
  // The frame matrix from the trihedron's columns, with the fixed matrix.
  void frameMatrix(const gp_Vec& theN, const gp_Vec& theB, const gp_Vec& theT, gp_Mat& M) const;
  // Finds (w, u, v) where the draft line of theFunc meets the stop
  // surface, starting from the samples; false when the search does not
  // converge.
  Standard_Boolean meetStopSurface(const Standard_Real theT, GeomFill_FunctionDraft& theFunc,
                                   const Standard_Real theXTol, const Standard_Real theFTol,
                                   const Standard_Integer theNbIter, math_Vector& theX) const;

  Handle(TColgp_HArray1OfPnt2d)   myPoles2d;
  gp_Mat                          Trans;
  Handle(GeomFill_DraftTrihedron) myLaw;
  Handle(Adaptor3d_HSurface)      mySurf;
  Handle(Adaptor3d_HCurve)        myCurve;
  Handle(Adaptor3d_HCurve)        myTrimmed;
  gp_Dir                          myDir;
  Standard_Real                   myAngle;
  Standard_Integer                myNbPts;
  Standard_Boolean                myIntersec;
  Standard_Boolean                WithTrans;
};

#endif
