// The adaptor of a Geom_Surface over a box of its parameters.
//
// Load(S) takes the surface's own Bounds, Load(S, U1, U2, V1, V2, TolU,
// TolV) the given box (equal bounds allowed).  A null surface raises
// Standard_NullObject "GeomAdaptor_Surface::Load", U1 > U2 or V1 > V2
// Standard_ConstructionError "GeomAdaptor_Surface::Load".  The default
// adaptor holds no surface: its type is GeomAbs_OtherSurface and
// evaluating it raises Standard_NullObject.
//
// The kind is that of the surface, or of the basis of a rectangular trimmed
// surface (Surface() still gives the surface as loaded); the elementary
// accessors, Bezier(), BSpline(), AxeOfRevolution(), Direction(),
// BasisCurve(), BasisSurface() and OffsetValue() answer for their kinds and
// raise Standard_NoSuchObject otherwise.  BasisCurve() is the swept curve
// over the adaptor's range of its parameter (U for an extrusion, V for a
// revolution); BasisSurface() the offset basis over the adaptor's box.
//
// Continuity and intervals are those of the box: the knots of a B-spline
// strictly inside the range of a direction whose multiplicity breaks the
// asked continuity; the swept curve's intervals in its direction for the
// swept surfaces; an offset surface's are those of its basis for one order
// more.  Every other direction has one interval.  IsUPeriodic and UPeriod
// are those of the surface loaded; IsUClosed is the surface's answer on
// its whole U range, and on a restricted one true only for a whole period
// of a periodic direction (likewise in V).
//
// Evaluation goes to the basis surface, a B-spline or Bezier surface
// through the polynomial of the patch last evaluated (BSplSLib_PatchCache):
// D0, D1 and D2 rebuild it when a dense walk moves to a neighbouring patch
// or the calls stay long enough in a new one, and evaluate the surface
// directly, on the spans its own search found for the cache, at parameters
// that jump elsewhere or cross a patch with a call or two (the two roads
// agree to rounding; the direct one gives the surface's own bits); D3 and DN
// evaluate the surface itself.  The cache is the adaptor's own scratch state: one
// adaptor must not be evaluated from two threads at once (give each thread
// its own copy; a copy starts with an empty cache), and a surface changed
// in place after Load must be loaded again.
//
// The resolutions of a B-spline or Bezier surface come from one pass over
// its poles that answers U and V together: the adaptor keeps the answers
// of the last few 3D tolerances asked, so that VResolution after
// UResolution of the same tolerance, or a tolerance asked again, reads
// them.  The largest first derivatives that answer for the kinds without
// a closed form are sampled once per Load.  Both are scratch state of the
// same kind as the cache.
#ifndef GeomAdaptor_Surface_HeaderFile
#define GeomAdaptor_Surface_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <BSplSLib_PatchCache.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Surface.hxx>
#include <Standard_NullObject.hxx>

#include <vector>

// The roads of the evaluators: out of line, and bound inside the library
// (a jump, not a call through the table of exported symbols).
#if defined(__GNUC__) || defined(__clang__)
  #define GEOMADAPTOR_ROAD __attribute__((noinline, visibility("hidden")))
#else
  #define GEOMADAPTOR_ROAD BSPLSLIB_NOINLINE
#endif

class GeomAdaptor_Surface : public Adaptor3d_Surface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAdaptor_Surface();
  Standard_EXPORT explicit GeomAdaptor_Surface(const Handle(Geom_Surface)& theS);
  Standard_EXPORT GeomAdaptor_Surface(const Handle(Geom_Surface)& theS, const Standard_Real U1,
                                      const Standard_Real U2, const Standard_Real V1, const Standard_Real V2,
                                      const Standard_Real TolU = 0.0, const Standard_Real TolV = 0.0);

  Standard_EXPORT void Load(const Handle(Geom_Surface)& theS);
  Standard_EXPORT void Load(const Handle(Geom_Surface)& theS, const Standard_Real U1, const Standard_Real U2,
                            const Standard_Real V1, const Standard_Real V2, const Standard_Real TolU = 0.0,
                            const Standard_Real TolV = 0.0);

  const Handle(Geom_Surface)& Surface() const { return mySurface; }
  Standard_Real               UTolerance() const { return myTolU; }
  Standard_Real               VTolerance() const { return myTolV; }

  Standard_Real FirstUParameter() const override { return myU1; }
  Standard_Real LastUParameter() const override { return myU2; }
  Standard_Real FirstVParameter() const override { return myV1; }
  Standard_Real LastVParameter() const override { return myV2; }
  Standard_EXPORT GeomAbs_Shape    UContinuity() const override;
  Standard_EXPORT GeomAbs_Shape    VContinuity() const override;
  Standard_EXPORT Standard_Integer NbUIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT Standard_Integer NbVIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             UIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT void             VIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Handle(Adaptor3d_HSurface) UTrim(const Standard_Real First, const Standard_Real Last,
                                                    const Standard_Real Tol) const override;
  Standard_EXPORT Handle(Adaptor3d_HSurface) VTrim(const Standard_Real First, const Standard_Real Last,
                                                    const Standard_Real Tol) const override;
  Standard_EXPORT Standard_Boolean IsUClosed() const override;
  Standard_EXPORT Standard_Boolean IsVClosed() const override;
  Standard_EXPORT Standard_Boolean IsUPeriodic() const override;
  Standard_EXPORT Standard_Real    UPeriod() const override;
  Standard_EXPORT Standard_Boolean IsVPeriodic() const override;
  Standard_EXPORT Standard_Real    VPeriod() const override;

  gp_Pnt Value(const Standard_Real U, const Standard_Real V) const override
  {
    gp_Pnt aP;
    D0(U, V, aP);
    return aP;
  }
  Standard_EXPORT void D0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const override;
  Standard_EXPORT void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                          gp_Vec& D1V) const override;
  Standard_EXPORT void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V,
                          gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV) const override;
  void D3(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V, gp_Vec& D2U,
          gp_Vec& D2V, gp_Vec& D2UV, gp_Vec& D3U, gp_Vec& D3V, gp_Vec& D3UUV, gp_Vec& D3UVV) const override
  {
    evaluated().D3(U, V, P, D1U, D1V, D2U, D2V, D2UV, D3U, D3V, D3UUV, D3UVV);
  }
  gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
            const Standard_Integer Nv) const override
  {
    return evaluated().DN(U, V, Nu, Nv);
  }

  Standard_EXPORT Standard_Real       UResolution(const Standard_Real R3d) const override;
  Standard_EXPORT Standard_Real       VResolution(const Standard_Real R3d) const override;
  GeomAbs_SurfaceType                 GetType() const override { return myType; }
  Standard_EXPORT gp_Pln              Plane() const override;
  Standard_EXPORT gp_Cylinder         Cylinder() const override;
  Standard_EXPORT gp_Cone             Cone() const override;
  Standard_EXPORT gp_Sphere           Sphere() const override;
  Standard_EXPORT gp_Torus            Torus() const override;
  Standard_EXPORT Standard_Integer    UDegree() const override;
  Standard_EXPORT Standard_Integer    NbUPoles() const override;
  Standard_EXPORT Standard_Integer    VDegree() const override;
  Standard_EXPORT Standard_Integer    NbVPoles() const override;
  Standard_EXPORT Standard_Integer    NbUKnots() const override;
  Standard_EXPORT Standard_Integer    NbVKnots() const override;
  Standard_EXPORT Standard_Boolean    IsURational() const override;
  Standard_EXPORT Standard_Boolean    IsVRational() const override;
  Standard_EXPORT Handle(Geom_BezierSurface)  Bezier() const override;
  Standard_EXPORT Handle(Geom_BSplineSurface) BSpline() const override;
  Standard_EXPORT gp_Ax1                      AxeOfRevolution() const override;
  Standard_EXPORT gp_Dir                      Direction() const override;
  Standard_EXPORT Handle(Adaptor3d_HCurve)    BasisCurve() const override;
  Standard_EXPORT Handle(Adaptor3d_HSurface)  BasisSurface() const override;
  Standard_EXPORT Standard_Real               OffsetValue() const override;

private:
  // The surface to evaluate: the basis of a rectangular trimmed surface,
  // else the surface.
  const Geom_Surface& evaluated() const
  {
    if (myBasis.IsNull())
      Standard_NullObject::Raise("GeomAdaptor_Surface: no surface");
    return *myBasis;
  }
  // The roads of D0 .. D2 out of line: the cached patch's polynomial, and
  // the road of the surface's kind for the calls the patch does not answer.
  GEOMADAPTOR_ROAD void cachedD0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const;
  GEOMADAPTOR_ROAD void cachedD1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                  gp_Vec& D1V) const;
  GEOMADAPTOR_ROAD void cachedD2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                  gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV) const;
  GEOMADAPTOR_ROAD void otherD0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const;
  GEOMADAPTOR_ROAD void otherD1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                 gp_Vec& D1V) const;
  GEOMADAPTOR_ROAD void otherD2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                 gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV) const;
  // The build of the B-spline patch of the given spans after the cache's
  // Settle found it earned (BSplSLib_PatchCache::Admit).
  GEOMADAPTOR_ROAD BSplSLib_PatchCache::Road admit(const Standard_Integer theUSpan,
                                                    const Standard_Integer theVSpan) const;
  // True when the patch cache of a Bezier surface is built (the cache
  // then answers every parameter).
  Standard_Boolean bezierReady() const;
  // Interior parameters of the range of one direction where the continuity
  // drops below order theOrder, increasing.
  void breaks(const Standard_Boolean theU, const Standard_Integer theOrder,
              std::vector<Standard_Real>& theBreaks) const;
  GeomAbs_Shape    continuity(const Standard_Boolean theU) const;
  Standard_Integer nbIntervals(const Standard_Boolean theU, const GeomAbs_Shape S) const;
  void intervals(const Standard_Boolean theU, TColStd_Array1OfReal& T, const GeomAbs_Shape S) const;
  Standard_Boolean isClosed(const Standard_Boolean theU) const;
  // Largest first derivatives in U and in V over a grid of the box, for the
  // resolutions of the kinds without a closed form.
  void maxSpeeds(Standard_Real& theMaxU, Standard_Real& theMaxV) const;
  // The U and V resolutions of theR3d on a B-spline or Bezier surface, read
  // from the memo when theR3d was asked lately.
  void poleResolutions(const Standard_Real theR3d, Standard_Real& theU, Standard_Real& theV) const;
  void clearResolutions() const noexcept;

  // One answer of the surface's resolutions.
  struct Resolutions
  {
    Standard_Real R3d, U, V;
  };
  static constexpr int THE_NB_KEPT = 4;

  Handle(Geom_Surface)        mySurface;
  Handle(Geom_Surface)        myBasis;
  Handle(Geom_BSplineSurface) myBSpline;
  GeomAbs_SurfaceType         myType;
  Standard_Real               myU1, myU2, myV1, myV2;
  Standard_Real               myTolU, myTolV;
  mutable BSplSLib_PatchCache myCache; // see the header comment
  mutable Resolutions         myKept[THE_NB_KEPT] = {};
  mutable int                 myNbKept = 0, myNextKept = 0;
  mutable Standard_Real       myMaxSpeed[2] = {-1.0, -1.0}; // negative: not sampled yet
};

#endif
