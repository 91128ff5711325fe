// Marching along the intersection of a quadric, given as the implicit
// function F(U, V) of IntPatch_TheSurfFunction, with a parametric surface.
//
// Open lines start on the stop path points of the domain boundary and end on
// another path point, the domain frame, the end of a line already traced or
// where no step can be made; closed lines start from interior points and end
// when they come back to them, or are reopened in the other direction when
// they meet the frame or a stop.  Each step is predicted along the line's
// 2D direction, clamped to the domain (Cadrage), solved onto F = 0 and
// judged by the chord and deflection tests (TestDeflection).
//
// The surface handle given to Perform is handed to the function by address:
// it must outlive the marching.  NbLines and Value raise StdFail_NotDone
// (empty message) before a Perform.
#ifndef IntPatch_TheIWalking_HeaderFile
#define IntPatch_TheIWalking_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <IntPatch_SequenceOfIWLineOfTheIWalking.hxx>
#include <IntPatch_TheSurfFunction.hxx>
#include <IntSurf_SequenceOfInteriorPoint.hxx>
#include <IntSurf_SequenceOfPathPoint.hxx>
#include <IntWalk_StatusDeflection.hxx>
#include <NCollection_Vector.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_SequenceOfInteger.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <gp_Vec2d.hxx>

class math_FunctionSetRoot;

class IntPatch_TheIWalking
{
public:
  DEFINE_STANDARD_ALLOC

  // A start point's record: its first (U, V) pair and its state.
  struct WalkingData
  {
    Standard_Real    ustart;
    Standard_Real    vstart;
    Standard_Integer etat;
  };

  // Epsilon: 3D distance under which two successive solutions are the same
  // point; Deflection: largest sag of a chord; Increment: largest step as a
  // fraction of the parameter ranges.
  Standard_EXPORT IntPatch_TheIWalking(const Standard_Real Epsilon, const Standard_Real Deflection,
                                       const Standard_Real Increment);

  IntPatch_TheIWalking(const IntPatch_TheIWalking&)            = delete;
  IntPatch_TheIWalking& operator=(const IntPatch_TheIWalking&) = delete;

  // All lines: open ones from the path points, then closed ones from the
  // interior points.  Reversed: the parametric surface is the first one of
  // the pair (its (U, V) is then the first pair of each point).
  Standard_EXPORT void Perform(const IntSurf_SequenceOfPathPoint& Pnts1, const IntSurf_SequenceOfInteriorPoint& Pnts2,
                               IntPatch_TheSurfFunction& Func, const Handle(Adaptor3d_HSurface)& S,
                               const Standard_Boolean Reversed = Standard_False);

  // Open lines from the path points only.
  Standard_EXPORT void Perform(const IntSurf_SequenceOfPathPoint& Pnts1, IntPatch_TheSurfFunction& Func,
                               const Handle(Adaptor3d_HSurface)& S, const Standard_Boolean Reversed = Standard_False);

  Standard_Boolean IsDone() const noexcept { return done; }

  Standard_Integer NbLines() const
  {
    if (!done)
      StdFail_NotDone::Raise("");
    return lines.Length();
  }

  const Handle(IntPatch_TheIWLineOfTheIWalking)& Value(const Standard_Integer Index) const
  {
    if (!done)
      StdFail_NotDone::Raise("");
    return lines.Value(Index);
  }

protected:
  Standard_EXPORT void Clear();

  // Cases 1 and 2: the function's current point with (U, V); 11 and 12:
  // the same after evaluating the function at (U, V).  Any other case
  // raises Standard_ConstructionError.
  Standard_EXPORT void MakeWalkingPoint(const Standard_Integer Case, const Standard_Real U, const Standard_Real V,
                                        IntPatch_TheSurfFunction& Section, IntSurf_PntOn2S& Psol);

  // Appends path point Index (its 3D point and the (U, V) of its record).
  Standard_EXPORT void AddPointInCurrentLine(const Standard_Integer Index, const IntSurf_PathPoint& PathPnt,
                                             const Handle(IntPatch_TheIWLineOfTheIWalking)& CurrentLine) const;

  // Predicts the next (U, V) from the previous point; true when the
  // prediction was clamped to the domain, one parameter then being fixed in
  // the bounds.
  Standard_EXPORT Standard_Boolean Cadrage(math_Vector& BornInf, math_Vector& BornSup, math_Vector& UVap,
                                           Standard_Real& Step, const Standard_Integer StepSign) const;

  // Judges the step from the previous point to the function's current point
  // (angles of the chord, sag within the deflection) and sets the length of
  // the next one.  Finished: the step ends the line; it is judged all the
  // same, only the next length is not set.
  Standard_EXPORT IntWalk_StatusDeflection TestDeflection(IntPatch_TheSurfFunction& sp, const Standard_Boolean Finished,
                                                          const math_Vector& UV, const IntWalk_StatusDeflection StatusPrecedent,
                                                          Standard_Integer& NbDivision, Standard_Real& Step,
                                                          const Standard_Integer StepSign);

  Standard_EXPORT void ComputeOpenLine(const TColStd_SequenceOfReal& Umult, const TColStd_SequenceOfReal& Vmult,
                                       const IntSurf_SequenceOfPathPoint& Pnts1, IntPatch_TheSurfFunction& Section,
                                       Standard_Boolean& Rajout);

  Standard_EXPORT void ComputeCloseLine(const TColStd_SequenceOfReal& Umult, const TColStd_SequenceOfReal& Vmult,
                                        const IntSurf_SequenceOfPathPoint& Pnts1,
                                        const IntSurf_SequenceOfInteriorPoint& Pnts2, IntPatch_TheSurfFunction& Section,
                                        Standard_Boolean& Rajout);

  // Passage test of open lines: true when the step reached a path point.
  Standard_EXPORT Standard_Boolean TestArretPassage(const TColStd_SequenceOfReal& Umult,
                                                    const TColStd_SequenceOfReal& Vmult,
                                                    IntPatch_TheSurfFunction& Section, math_Vector& UV,
                                                    Standard_Integer& Irang);

  // Passage test of closed lines: true when the step closed the loop on
  // interior point Index.
  Standard_EXPORT Standard_Boolean TestArretPassage(const TColStd_SequenceOfReal& Umult,
                                                    const TColStd_SequenceOfReal& Vmult, const math_Vector& UV,
                                                    const Standard_Integer Index, Standard_Integer& Irang);

  Standard_EXPORT Standard_Boolean TestArretAjout(IntPatch_TheSurfFunction& Section, math_Vector& UV,
                                                  Standard_Integer& Irang, IntSurf_PntOn2S& PSol);

  Standard_EXPORT void TestArretCadre(const TColStd_SequenceOfReal& Umult, const TColStd_SequenceOfReal& Vmult,
                                      const Handle(IntPatch_TheIWLineOfTheIWalking)& Line,
                                      IntPatch_TheSurfFunction& Section, math_Vector& UV, Standard_Integer& Irang);

  Standard_EXPORT void OpenLine(const Standard_Integer N, const IntSurf_PntOn2S& Psol,
                                const IntSurf_SequenceOfPathPoint& Pnts1, IntPatch_TheSurfFunction& Section,
                                const Handle(IntPatch_TheIWLineOfTheIWalking)& Line);

  // The step along the 2D direction D that a line starts or restarts with.
  Standard_EXPORT Standard_Real InitialStep(const gp_Vec2d& D) const;

  // The (U, V) of a point on the parametric surface's side.
  void ParamsOf(const IntSurf_PntOn2S& P, Standard_Real& U, Standard_Real& V) const noexcept
  {
    if (reversed)
      P.ParametersOnS1(U, V);
    else
      P.ParametersOnS2(U, V);
  }

  Standard_Real previousPointU() const noexcept
  {
    Standard_Real U, V;
    ParamsOf(previousPoint, U, V);
    return U;
  }
  Standard_Real previousPointV() const noexcept
  {
    Standard_Real U, V;
    ParamsOf(previousPoint, U, V);
    return V;
  }

  // Ends a line that was cut back before it crossed path point N on that
  // path point: its last status when N is a stop point with a direction,
  // else a tangent end.  Returns the end tangency.
  Standard_Boolean endOnCutBackPathPoint(const Standard_Integer N, const IntSurf_SequenceOfPathPoint& Pnts1,
                                         const Handle(IntPatch_TheIWLineOfTheIWalking)& Line,
                                         const Standard_Boolean Tgtend) const;

  // One step: prediction, clamping (Cadre) and solution from UV; true when
  // the solver found a root within the function's tolerance (then in UV).
  Standard_Boolean solveStep(math_FunctionSetRoot& Rsnld, IntPatch_TheSurfFunction& Section, math_Vector& BornInf,
                             math_Vector& BornSup, math_Vector& UV, Standard_Real& Step,
                             const Standard_Integer StepSign, Standard_Boolean& Cadre) const;

  // Halves the step after a failed solution; true when it fell below the
  // tolerances along the previous 2D direction.
  Standard_Boolean halveAfterFailure(Standard_Real& Step) const;

  // A new end for later lines to stop on (see the added ends).
  void addEnd(Standard_Boolean& Rajout, const Standard_Integer theEnd);

  // Loads the tables, the tolerances and the domain (the first steps of
  // both Perform forms); WithInterior: a passing point with a direction is
  // recorded as a stop point.
  void loadPathPoints(const IntSurf_SequenceOfPathPoint& Pnts1, const Standard_Boolean WithInterior,
                      TColStd_SequenceOfReal& Umult, TColStd_SequenceOfReal& Vmult);
  void loadDomain(IntPatch_TheSurfFunction& Func, const Handle(Adaptor3d_HSurface)& S);

  Standard_Boolean                      done;
  Standard_Real                         fleche;
  Standard_Real                         pas;
  math_Vector                           tolerance;
  Standard_Real                         epsilon;
  Standard_Boolean                      reversed;
  Handle(NCollection_BaseAllocator)     myAllocator;
  NCollection_Vector<WalkingData>       wd1;
  NCollection_Vector<WalkingData>       wd2;
  NCollection_Vector<Standard_Integer>  nbMultiplicities;
  Standard_Real                         Um;
  Standard_Real                         UM;
  Standard_Real                         Vm;
  Standard_Real                         VM;
  IntSurf_PntOn2S                       previousPoint;
  gp_Vec                                previousd3d;
  gp_Vec2d                              previousd2d;
  TColStd_SequenceOfInteger             seqAjout;
  IntPatch_SequenceOfIWLineOfTheIWalking lines;
};

#endif
