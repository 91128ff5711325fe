// How well two surfaces join at one point on each: the distance of the
// points (C0), angles and length ratios of the first and second partial
// derivatives in U and V (C1, C2), angle of the normals (G1) and a gap
// between the curvatures (G2).  The points are given by their parameters on
// each surface or by one parameter on two curves of the parameter planes;
// an object built on tolerances alone analyses surface properties given to
// ComputeAnalysis.
#ifndef LocalAnalysis_SurfaceContinuity_HeaderFile
#define LocalAnalysis_SurfaceContinuity_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <LocalAnalysis_StatusErrorType.hxx>
#include <Standard_DefineAlloc.hxx>

class GeomLProp_SLProps;

class LocalAnalysis_SurfaceContinuity
{
public:
  DEFINE_STANDARD_ALLOC

  //! Analyses the junction of Surf1 at (U1, V1) and Surf2 at (U2, V2) in
  //! the order Order (C0, G1, C1, G2 or C2; any other order computes nothing).
  Standard_EXPORT LocalAnalysis_SurfaceContinuity(
      const Handle(Geom_Surface)& Surf1, const Standard_Real U1, const Standard_Real V1,
      const Handle(Geom_Surface)& Surf2, const Standard_Real U2, const Standard_Real V2, const GeomAbs_Shape Order,
      const Standard_Real EpsNul = 0.001, const Standard_Real EpsC0 = 0.001, const Standard_Real EpsC1 = 0.001,
      const Standard_Real EpsC2 = 0.001, const Standard_Real EpsG1 = 0.001, const Standard_Real Percent = 0.01,
      const Standard_Real Maxlen = 10000.0);

  //! Analyses the junction at the points of curv1 and curv2 at U, each in
  //! the parameter plane of its surface.  U outside the range of either
  //! curve leaves the analysis not done.
  Standard_EXPORT LocalAnalysis_SurfaceContinuity(
      const Handle(Geom2d_Curve)& curv1, const Handle(Geom2d_Curve)& curv2, const Standard_Real U,
      const Handle(Geom_Surface)& Surf1, const Handle(Geom_Surface)& Surf2, const GeomAbs_Shape Order,
      const Standard_Real EpsNul = 0.001, const Standard_Real EpsC0 = 0.001, const Standard_Real EpsC1 = 0.001,
      const Standard_Real EpsC2 = 0.001, const Standard_Real EpsG1 = 0.001, const Standard_Real Percent = 0.01,
      const Standard_Real Maxlen = 10000.0);

  //! Stores the tolerances only; the analysis is made by ComputeAnalysis.
  Standard_EXPORT LocalAnalysis_SurfaceContinuity(
      const Standard_Real EpsNul = 0.001, const Standard_Real EpsC0 = 0.001, const Standard_Real EpsC1 = 0.001,
      const Standard_Real EpsC2 = 0.001, const Standard_Real EpsG1 = 0.001, const Standard_Real Percent = 0.01,
      const Standard_Real Maxlen = 10000.0);

  //! Analyses the two surface properties in the order Order; they must have
  //! been built with the derivative order that Order needs (0 for C0, 1 for
  //! G1 and C1, 2 for G2 and C2).  A failed earlier analysis stays failed.
  Standard_EXPORT void ComputeAnalysis(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2, const GeomAbs_Shape Order);

  Standard_Boolean              IsDone() const noexcept { return isDone; }
  LocalAnalysis_StatusErrorType StatusError() const noexcept { return statusError; }

  Standard_EXPORT GeomAbs_Shape ContinuityStatus() const;
  Standard_EXPORT Standard_Real C0Value() const;
  Standard_EXPORT Standard_Real C1UAngle() const;
  Standard_EXPORT Standard_Real C1URatio() const;
  Standard_EXPORT Standard_Real C1VAngle() const;
  Standard_EXPORT Standard_Real C1VRatio() const;
  Standard_EXPORT Standard_Real C2UAngle() const;
  Standard_EXPORT Standard_Real C2URatio() const;
  Standard_EXPORT Standard_Real C2VAngle() const;
  Standard_EXPORT Standard_Real C2VRatio() const;
  Standard_EXPORT Standard_Real G1Angle() const;
  Standard_EXPORT Standard_Real G2CurvatureGap() const;

  Standard_EXPORT Standard_Boolean IsC0() const;
  Standard_EXPORT Standard_Boolean IsC1() const;
  Standard_EXPORT Standard_Boolean IsC2() const;
  Standard_EXPORT Standard_Boolean IsG1() const;
  Standard_EXPORT Standard_Boolean IsG2() const;

private:
  void SurfC0(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2);
  void SurfC1(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2);
  void SurfC2(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2);
  void SurfG1(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2);
  void SurfG2(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2);
  void analyse(const Handle(Geom_Surface)& theSurf1, const Standard_Real theU1, const Standard_Real theV1,
               const Handle(Geom_Surface)& theSurf2, const Standard_Real theU2, const Standard_Real theV2);
  void checkDone() const;
  void fail(const LocalAnalysis_StatusErrorType theStatus) noexcept;

  Standard_Real                 c0Value            = 0.0;
  Standard_Real                 c1UAngle           = 0.0;
  Standard_Real                 c1VAngle           = 0.0;
  Standard_Real                 c2UAngle           = 0.0;
  Standard_Real                 c2VAngle           = 0.0;
  Standard_Real                 g1Angle            = 0.0;
  Standard_Real                 c1URatio           = 0.0;
  Standard_Real                 c2URatio           = 0.0;
  Standard_Real                 c1VRatio           = 0.0;
  Standard_Real                 c2VRatio           = 0.0;
  Standard_Real                 firstMean          = 0.0;
  Standard_Real                 secondMean         = 0.0;
  Standard_Real                 averageMean        = 0.0;
  Standard_Real                 firstHalfDiff      = 0.0;
  Standard_Real                 secondHalfDiff     = 0.0;
  Standard_Real                 averageHalfDiff    = 0.0;
  Standard_Real                 directionAngle     = 0.0;
  GeomAbs_Shape                 order              = GeomAbs_C0;
  Standard_Real                 c0Tolerance        = 0.0;
  Standard_Real                 nullTolerance      = 0.0;
  Standard_Real                 c1AngularTolerance = 0.0;
  Standard_Real                 c2AngularTolerance = 0.0;
  Standard_Real                 g1AngularTolerance = 0.0;
  Standard_Real                 curvaturePercent   = 0.0;
  Standard_Real                 maxLength          = 0.0;
  Standard_Real                 g2CurvatureGap     = 0.0;
  Standard_Boolean              isDone             = Standard_True;
  LocalAnalysis_StatusErrorType statusError        = LocalAnalysis_FirstDerivativeIsNull;
};

#endif
