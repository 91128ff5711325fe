// A fair planar curve between two points by the model of a batten: a thin
// elastic strip whose section height varies linearly along its length,
// held at P1 and P2, each end with its tangent imposed (constraint order 1,
// as an angle to the chord) or free (order 0), and with its length (the
// sliding) imposed as a multiple of a reference length or left free.  The
// result is a non-rational B-spline of degree 9 on uniform knots whose
// poles minimise the batten's energy.
//
// Angle1 is the angle from the chord P1P2 to the tangent at P1, Angle2 the
// angle from the tangent at P2 (direction of travel) to the chord: a
// symmetric arc on the left of the chord has Angle1 = Angle2 > 0.
//
// The batten keeps the last computed state (Old values) and the requested
// one (New values).  Compute moves from the first to the second in bounded
// steps, each a Newton minimisation started from the curve of the previous
// step: an imposed angle moves by at most 0.7 exp(-|angle| / 0.7) + 2 pi /
// 100 radians, the chord length by at most a third.  At most MaxSteps steps
// are taken; a request that needs more stops there with the code
// FairCurve_NotConverged, the state reached standing.
#ifndef FairCurve_Batten_HeaderFile
#define FairCurve_Batten_HeaderFile

#include <FairCurve_AnalysisCode.hxx>
#include <FairCurve_BattenLaw.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Standard_OStream.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <functional>

class FairCurve_Energy;

class FairCurve_Batten
{
public:
  DEFINE_STANDARD_ALLOC

  //! The largest number of steps of one Compute.
  static constexpr Standard_Integer MaxSteps() noexcept { return 200; }

  //! Standard_NullValue when P1 and P2 are confused, Standard_NegativeValue
  //! when Height is not positive.
  Standard_EXPORT FairCurve_Batten(const gp_Pnt2d& P1, const gp_Pnt2d& P2, const Standard_Real Height,
                                   const Standard_Real Slope = 0);

  Standard_EXPORT virtual ~FairCurve_Batten();

  //! The requested tangent directions stay fixed in the plane while the
  //! chord turns.  Standard_NullValue when the points are confused.
  Standard_EXPORT void SetP1(const gp_Pnt2d& P1);
  Standard_EXPORT void SetP2(const gp_Pnt2d& P2);

  void SetAngle1(const Standard_Real Angle1) noexcept { NewAngle1 = Angle1; }
  void SetAngle2(const Standard_Real Angle2) noexcept { NewAngle2 = Angle2; }
  void SetHeight(const Standard_Real Height) noexcept { NewHeight = Height; }
  void SetSlope(const Standard_Real Slope) noexcept { NewSlope = Slope; }
  void SetSlidingFactor(const Standard_Real SlidingFactor) noexcept { NewSlidingFactor = SlidingFactor; }
  void SetFreeSliding(const Standard_Boolean FreeSliding) noexcept { NewFreeSliding = FreeSliding; }
  //! 0 to 2 (2, the imposed curvature, for the minimal-variation curve);
  //! Standard_DomainError otherwise.
  Standard_EXPORT void SetConstraintOrder1(const Standard_Integer ConstraintOrder);
  Standard_EXPORT void SetConstraintOrder2(const Standard_Integer ConstraintOrder);

  const gp_Pnt2d&        GetP1() const noexcept { return OldP1; }
  const gp_Pnt2d&        GetP2() const noexcept { return OldP2; }
  Standard_Real          GetAngle1() const noexcept { return OldAngle1; }
  Standard_Real          GetAngle2() const noexcept { return OldAngle2; }
  Standard_Real          GetHeight() const noexcept { return OldHeight; }
  Standard_Real          GetSlope() const noexcept { return OldSlope; }
  Standard_Real          GetSlidingFactor() const noexcept { return OldSlidingFactor; }
  Standard_Boolean       GetFreeSliding() const noexcept { return OldFreeSliding; }
  Standard_Integer       GetConstraintOrder1() const noexcept { return OldConstraintOrder1; }
  Standard_Integer       GetConstraintOrder2() const noexcept { return OldConstraintOrder2; }
  FairCurve_AnalysisCode GetCode() const noexcept { return myCode; }

  //! Runs the chain of steps; NbIterations bounds each minimisation and
  //! Tolerance is the precision of the last step.  Standard_DomainError for
  //! a constraint order of 2.
  Standard_EXPORT virtual Standard_Boolean Compute(FairCurve_AnalysisCode& Code,
                                                   const Standard_Integer  NbIterations = 50,
                                                   const Standard_Real     Tolerance    = 1.0e-3);

  //! The reference length of the requested state.
  Standard_EXPORT Standard_Real SlidingOfReference() const;

  //! A new curve of the current state.
  Standard_EXPORT Handle(Geom2d_BSplineCurve) Curve() const;

  Standard_EXPORT virtual void Dump(Standard_OStream& o) const;

protected:
  Standard_EXPORT Standard_Real SlidingOfReference(const Standard_Real D, const Standard_Real A1,
                                                   const Standard_Real A2) const;
  Standard_EXPORT Standard_Real Compute(const Standard_Real D, const Standard_Real A) const;
  Standard_EXPORT Standard_Real Compute(const Standard_Real D, const Standard_Real A1, const Standard_Real A2) const;

  //! The end changes a step asks, its orders set by the requested state:
  //! value, first and second derivative changes at P1, then at P2.
  struct StepFrame
  {
    gp_Vec2d      Chord;
    Standard_Real Reference = 0, Sliding = 0, Angle1 = 0, Angle2 = 0, EnergyAngle1 = 0, EnergyAngle2 = 0;
  };

  //! The start poles of a step: the current poles plus the Hermite curve of
  //! the L end changes theDelta, raised to the batten's knots.  False when
  //! the Hermite conditions cannot be solved.
  Standard_EXPORT Standard_Boolean startPoles(const gp_Vec2d* theDelta, Handle(TColgp_HArray1OfPnt2d)& theNPoles) const;
  //! The chord, reference, sliding and absolute end angles of a step.
  Standard_EXPORT StepFrame frame(const TColgp_Array1OfPnt2d& theNPoles, const Standard_Real theDeltaAngle1,
                                  const Standard_Real theDeltaAngle2) const;
  //! Minimises theEnergy from its poles; on success takes its poles and
  //! the requested values of the step.  False, with the code of the energy
  //! (or FairCurve_NullHeight, then true), when the minimiser fails.
  Standard_EXPORT Standard_Boolean minimise(FairCurve_Energy& theEnergy,
                                            const std::function<FairCurve_AnalysisCode()>& theStatus,
                                            const StepFrame& theFrame, FairCurve_AnalysisCode& Code,
                                            const Standard_Integer NbIterations, const Standard_Real Tolerance,
                                            Standard_Boolean& theStepDone);
  //! The angles from the chord at the ends of the current poles.
  Standard_Real measuredAngle1(const gp_Vec2d& theChord) const;
  Standard_Real measuredAngle2(const gp_Vec2d& theChord) const;
  //! Refines the knots after a step, as the end angles ask.
  Standard_EXPORT void refineKnots();

  //! The chain of steps, with the hooks of the minimal-variation curve.
  Standard_EXPORT Standard_Boolean chain(FairCurve_AnalysisCode& Code, const Standard_Integer NbIterations,
                                         const Standard_Real Tolerance);
  //! The further limit of a step (1: none).
  virtual Standard_Real extraRatio() const { return 1.0; }
  //! One step, its changes scaled by theRatio.
  Standard_EXPORT virtual Standard_Boolean step(const gp_Vec2d& DeltaP1, const gp_Vec2d& DeltaP2,
                                                const Standard_Real DeltaAngle1, const Standard_Real DeltaAngle2,
                                                const Standard_Real theRatio, FairCurve_AnalysisCode& Code,
                                                const Standard_Integer NbIterations, const Standard_Real Tolerance);
  //! The requested values that are free follow the state reached.
  Standard_EXPORT virtual void followFree();

  //! Dump of one value line.
  template <class T>
  static void dumpLine(Standard_OStream& o, const char* theLabel, const T& theOld, const T& theNew)
  {
    o << theLabel;
    o.width(7);
    o << theOld << " | " << theNew << std::endl;
  }
  Standard_EXPORT static void dumpCode(Standard_OStream& o, const FairCurve_AnalysisCode theCode);
  //! The header and the point and angle lines; the sliding, order and code
  //! lines.
  Standard_EXPORT void dumpHead(Standard_OStream& o, const char* theLabel) const;
  Standard_EXPORT void dumpTail(Standard_OStream& o) const;

  FairCurve_AnalysisCode           myCode;
  gp_Pnt2d                         OldP1;
  gp_Pnt2d                         OldP2;
  Standard_Real                    OldAngle1;
  Standard_Real                    OldAngle2;
  Standard_Real                    OldHeight;
  Standard_Real                    OldSlope;
  Standard_Real                    OldSlidingFactor;
  Standard_Boolean                 OldFreeSliding;
  Standard_Integer                 OldConstraintOrder1;
  Standard_Integer                 OldConstraintOrder2;
  gp_Pnt2d                         NewP1;
  gp_Pnt2d                         NewP2;
  Standard_Real                    NewAngle1;
  Standard_Real                    NewAngle2;
  Standard_Real                    NewHeight;
  Standard_Real                    NewSlope;
  Standard_Real                    NewSlidingFactor;
  Standard_Boolean                 NewFreeSliding;
  Standard_Integer                 NewConstraintOrder1;
  Standard_Integer                 NewConstraintOrder2;
  Standard_Integer                 Degree;
  Handle(TColgp_HArray1OfPnt2d)    Poles;
  Handle(TColStd_HArray1OfReal)    FlatKnots;
  Handle(TColStd_HArray1OfReal)    Knots;
  Handle(TColStd_HArray1OfInteger) Mults;

private:
  void Angles(const gp_Pnt2d& P1, const gp_Pnt2d& P2);
};

#endif
