// Marching along the intersection curve of two parametric surfaces from a
// start point (U1, V1) on the first and (U2, V2) on the second.
//
// Each new point is predicted from the previous one, its tangent directions
// and the current parameter steps, solved onto both surfaces with one
// parameter held fixed, and judged (deflection of the chord, turn of the
// parametric directions); the steps adapt.  The march goes forward from the
// start point, then restarts from it in the opposite direction, so that the
// line runs through the start point from one end of the curve to the other.
// It stops at the parameter boxes of the surfaces, at tangent points, when
// it comes back to its first point (a closed line, compared in raw
// parameters, so a loop that crosses the seam of a periodic surface ends on
// the seam instead), or when the steps reach the resolutions.  Termination
// is bounded by counters: more than 20 iterations without a new point end a
// direction.
//
// The walker keeps its own handles to the two surfaces; it is not copied.
// NbPoints, Value, Line and TangentAtStart raise StdFail_NotDone with an
// empty message when the last march is not done.
#ifndef IntWalk_PWalking_HeaderFile
#define IntWalk_PWalking_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntSurf_LineOn2S.hxx>
#include <IntWalk_StatusDeflection.hxx>
#include <IntWalk_TheInt2S.hxx>
#include <NCollection_Sequence.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>

class math_FunctionSetRoot;

class IntWalk_PWalking
{
public:
  DEFINE_STANDARD_ALLOC

  // Set-up on two surfaces: TolTangency is the tolerance of the point
  // solver, Epsilon the 3D confusion, Deflection the largest deflection of a
  // chord, Increment the fraction of a parameter range that gives the
  // initial steps (times 0.2).  Runs nothing.
  Standard_EXPORT IntWalk_PWalking(const Handle(Adaptor3d_HSurface)& Caro1, const Handle(Adaptor3d_HSurface)& Caro2,
                                   const Standard_Real TolTangency, const Standard_Real Epsilon,
                                   const Standard_Real Deflection, const Standard_Real Increment);

  // The same set-up (with boxes widened by 20 steps), then a march from
  // (U1, V1, U2, V2) inside the stored boxes.
  Standard_EXPORT IntWalk_PWalking(const Handle(Adaptor3d_HSurface)& Caro1, const Handle(Adaptor3d_HSurface)& Caro2,
                                   const Standard_Real TolTangency, const Standard_Real Epsilon,
                                   const Standard_Real Deflection, const Standard_Real Increment,
                                   const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                   const Standard_Real V2);

  IntWalk_PWalking(const IntWalk_PWalking&)            = delete;
  IntWalk_PWalking& operator=(const IntWalk_PWalking&) = delete;

  // Refines the start parameters ParDep (1..4) onto both surfaces; false,
  // with FirstPoint unchanged, when the solver finds no point.
  Standard_EXPORT Standard_Boolean PerformFirstPoint(const TColStd_Array1OfReal& ParDep,
                                                     IntSurf_PntOn2S&            FirstPoint);

  // Marches inside the stored boxes.
  Standard_EXPORT void Perform(const TColStd_Array1OfReal& ParDep);

  // Marches inside the given bounds.
  Standard_EXPORT void Perform(const TColStd_Array1OfReal& ParDep, const Standard_Real u1min,
                               const Standard_Real v1min, const Standard_Real u2min, const Standard_Real v2min,
                               const Standard_Real u1max, const Standard_Real v1max, const Standard_Real u2max,
                               const Standard_Real v2max);

  // Brings an end of a finished line that stopped just short of a boundary
  // onto it; true when the last search made added a point.
  Standard_EXPORT Standard_Boolean PutToBoundary(const Handle(Adaptor3d_HSurface)& theASurf1,
                                                 const Handle(Adaptor3d_HSurface)& theASurf2);

  // Inserts intersection points between consecutive points until the line
  // holds theMinNbPoints; true when points were inserted, or at once when
  // the line already holds more.
  Standard_EXPORT Standard_Boolean SeekAdditionalPoints(const Handle(Adaptor3d_HSurface)& theASurf1,
                                                        const Handle(Adaptor3d_HSurface)& theASurf2,
                                                        const Standard_Integer            theMinNbPoints);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_Integer NbPoints() const
  {
    checkDone();
    return myLine->NbPoints();
  }

  const IntSurf_PntOn2S& Value(const Standard_Integer Index) const
  {
    checkDone();
    return myLine->Value(Index);
  }

  const Handle(IntSurf_LineOn2S)& Line() const
  {
    checkDone();
    return myLine;
  }

  // The index of the start point in the line, and the tangent there
  // oriented along the line.
  const gp_Dir& TangentAtStart(Standard_Integer& Index) const
  {
    checkDone();
    Index = myStartIndex;
    return myStartTangent;
  }

  // The line was found closed (its last point repeats its first).
  Standard_Boolean IsClosed() const noexcept { return myClosed; }

  // An end of the line was reached because the steps fell to the
  // resolutions at a point that is not a tangent point.
  Standard_Boolean IsTangentAtBegining() const noexcept { return myTangentAtFirst; }
  Standard_Boolean IsTangentAtEnd() const noexcept { return myTangentAtLast; }

  // Steps of the march, meaningful only inside Perform.
  Standard_EXPORT IntWalk_StatusDeflection TestDeflection();
  Standard_EXPORT Standard_Boolean TestArret(const Standard_Boolean DejaReparti, TColStd_Array1OfReal& Param,
                                             IntImp_ConstIsoparametric& ChoixIso);
  Standard_EXPORT void RepartirOuDiviser(Standard_Boolean& DejaReparti, IntImp_ConstIsoparametric& ChoixIso,
                                         Standard_Boolean& Arrive);

protected:
  // Continues through a zone where the surfaces touch while the solver
  // keeps finding tangent points; appends the points when the extension is
  // sound and answers whether the walk left the zone.
  Standard_EXPORT Standard_Boolean ExtendLineInCommonZone(const IntImp_ConstIsoparametric theChoixIso,
                                                          const Standard_Boolean          theDirectionFlag);

  Standard_EXPORT Standard_Boolean SeekPointOnBoundary(const Handle(Adaptor3d_HSurface)& theASurf1,
                                                       const Handle(Adaptor3d_HSurface)& theASurf2,
                                                       const Standard_Real U1, const Standard_Real V1,
                                                       const Standard_Real U2, const Standard_Real V2,
                                                       const Standard_Boolean isTheFirstPoint);

  // Moves both parameter points so that the surface points meet (Bezier and
  // B-spline surfaces only; true at once, nothing moved, otherwise).
  Standard_EXPORT Standard_Boolean DistanceMinimizeByGradient(const Handle(Adaptor3d_HSurface)& theASurf1,
                                                              const Handle(Adaptor3d_HSurface)& theASurf2,
                                                              Standard_Real& theU1, Standard_Real& theV1,
                                                              Standard_Real& theU2, Standard_Real& theV2,
                                                              const Standard_Real theStep0U1V1 = 1.0e-6,
                                                              const Standard_Real theStep0U2V2 = 1.0e-6);

  // Projects theP0 on theASurf by Newton steps from (theU0, theV0); the
  // parameters hold the best point accepted, never a non-number.
  Standard_EXPORT Standard_Boolean DistanceMinimizeByExtrema(const Handle(Adaptor3d_HSurface)& theASurf,
                                                             const gp_Pnt& theP0, Standard_Real& theU0,
                                                             Standard_Real& theV0, const Standard_Real theStep0U = 1.0,
                                                             const Standard_Real theStep0V = 1.0);

  // Whether the chords between consecutive points of a common zone turn
  // by more than a quarter turn, on the surface (first or second) that
  // holds the fixed parameter; chords not longer than the resolutions of
  // that surface are skipped.
  Standard_EXPORT Standard_Boolean IsZoneTurning(const NCollection_Sequence<IntSurf_PntOn2S>& thePoints,
                                                 const Standard_Boolean                       theOnFirst) const;

  // The growth of the steps towards their initial values after a run of
  // accepted points (or, with theFullGrowth, of confused points).
  Standard_EXPORT void GrowSteps(const Standard_Boolean theFullGrowth);

  // Shared by the march and the common-zone walk: the prediction of the
  // next parameters from the previous point with theChoixIso fixed.
  void predict(const IntImp_ConstIsoparametric theChoixIso, const Standard_Integer theRepeat,
               TColStd_Array1OfReal& theParam) const;

  // The common part of both public constructors.
  IntWalk_PWalking(const Handle(Adaptor3d_HSurface)& Caro1, const Handle(Adaptor3d_HSurface)& Caro2,
                   const Standard_Real TolTangency, const Standard_Real Epsilon, const Standard_Real Deflection,
                   const Standard_Real Increment, const Standard_Boolean theIsForMarch);

  // The boxes, resolutions and steps of both constructors; a walker made
  // to march at once scales its resolutions without limit and widens its
  // non-periodic boxes by 20 steps.
  void setUp(const Standard_Boolean theIsForMarch);

  Standard_Boolean isInsideBoxes(const IntSurf_PntOn2S& thePnt) const noexcept;
  void             takeSolverPoint();
  void             checkDone() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
  }

  Handle(Adaptor3d_HSurface) mySurf1;
  Handle(Adaptor3d_HSurface) mySurf2;
  Standard_Boolean           myDone;
  Handle(IntSurf_LineOn2S)   myLine;
  Standard_Boolean           myClosed;
  Standard_Boolean           myTangentAtFirst;
  Standard_Boolean           myTangentAtLast;
  Standard_Integer           myStartIndex;
  gp_Dir                     myStartTangent;
  Standard_Real              myDeflection;
  Standard_Real              myStepMax;
  Standard_Real              myConfusion;
  Standard_Real              myStep[4];
  Standard_Real              mySavedStep[4];
  Standard_Real              myInitialStep[4];
  Standard_Real              myU1Min, myU1Max, myV1Min, myV1Max;
  Standard_Real              myU2Min, myU2Max, myV2Min, myV2Max;
  Standard_Real              myResoU1, myResoU2, myResoV1, myResoV2;
  Standard_Integer           myDirection;
  IntImp_ConstIsoparametric  mySavedIso;
  IntSurf_PntOn2S            myPreviousPoint;
  Standard_Boolean           myPreviousTangent;
  gp_Dir                     myPreviousDir;
  gp_Dir2d                   myPreviousDir1;
  gp_Dir2d                   myPreviousDir2;
  gp_Dir2d                   myFirstDir1;
  gp_Dir2d                   myFirstDir2;
  IntWalk_TheInt2S           mySolver;
  Standard_Integer           myBlockCount;
  Standard_Integer           myInflexionCount;
};

#endif
