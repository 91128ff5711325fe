// What the closed-form pair solvers of the quadric/quadric intersection
// share: the crossing types of a new line, isolated points on both quadrics,
// and the re-seating of a circle on the frame of the surface it lies on (so
// that its orientation and the origin of its parameter are the surface's).
//
// The crossing types come from one sample point P of the line and its
// tangent T: d = T . (N2 x N1), N1 and N2 the unit normals of the first and
// second quadric at P.  With a threshold s > 0, d > s gives Out on S1 and In
// on S2, d < -s In and Out, and anything between Undecided on both; with
// s = 0 the rule is strict: d > 0 gives (Out, In), every other d (In, Out).
#ifndef IntPatch_ImpImpIntersection_Frame_HeaderFile
#define IntPatch_ImpImpIntersection_Frame_HeaderFile

#include <ElCLib.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_Point.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <IntSurf_Quadric.hxx>
#include <IntSurf_Situation.hxx>
#include <IntSurf_TypeTrans.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>

class IntPatch_ImpImpIntersection_Frame
{
public:
  // The normal of Q at P made unit; the null vector where Q has none.
  Standard_EXPORT static gp_Vec UnitNormal(const IntSurf_Quadric& Q, const gp_Pnt& P);

  // T . (N2 x N1) at P.
  Standard_EXPORT static Standard_Real CrossingValue(const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2,
                                                     const gp_Pnt& P, const gp_Vec& T);

  // The crossing types of a line through P along T, by the rule above.
  Standard_EXPORT static void CrossingTypes(const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2, const gp_Pnt& P,
                                            const gp_Vec& T, const Standard_Real Threshold,
                                            IntSurf_TypeTrans& Trans1, IntSurf_TypeTrans& Trans2);

  // A conic line through P along T with the crossing types of the rule.
  template <class Conic>
  static Handle(IntPatch_GLine) CrossingLine(const Conic& C, const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2,
                                             const gp_Pnt& P, const gp_Vec& T, const Standard_Real Threshold)
  {
    IntSurf_TypeTrans aT1, aT2;
    CrossingTypes(Q1, Q2, P, T, Threshold, aT1, aT2);
    return new IntPatch_GLine(C, Standard_False, aT1, aT2);
  }

  // The same sampled at parameter U of a circle, an ellipse or a hyperbola.
  template <class Conic>
  static Handle(IntPatch_GLine) SampledLine(const Conic& C, const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2,
                                            const Standard_Real U, const Standard_Real Threshold)
  {
    gp_Pnt aP;
    gp_Vec aT;
    ElCLib::D1(U, C, aP, aT);
    return CrossingLine(C, Q1, Q2, aP, aT, Threshold);
  }

  // Where surface A touches surface B at P, V pointing from P to the inside
  // of B's side (its axis or centre): with a = NA . V > 0 and b = NA . NB > 0,
  // A is outside when a xor b, B when a.
  Standard_EXPORT static void TouchingSides(const IntSurf_Quadric& QA, const IntSurf_Quadric& QB, const gp_Pnt& P,
                                            const gp_Vec& V, Standard_Boolean& OutsideA, Standard_Boolean& OutsideB);

  // A touching conic line with the situations of TouchingSides (negated
  // when Flip), in the order of the surfaces: A is the second one when
  // AIsSecond.
  template <class Conic>
  static Handle(IntPatch_GLine) TouchingLine(const Conic& C, const IntSurf_Quadric& QA, const IntSurf_Quadric& QB,
                                             const gp_Pnt& P, const gp_Vec& V, const Standard_Boolean AIsSecond,
                                             const Standard_Boolean Flip = Standard_False)
  {
    Standard_Boolean anOutA, anOutB;
    TouchingSides(QA, QB, P, V, anOutA, anOutB);
    const IntSurf_Situation aSA = Situation(anOutA != Flip), aSB = Situation(anOutB != Flip);
    return AIsSecond ? new IntPatch_GLine(C, Standard_True, aSB, aSA) : new IntPatch_GLine(C, Standard_True, aSA, aSB);
  }

  // Appends the half-line L (made its first vertex: X at the apex).
  static void AppendHalfLine(const Handle(IntPatch_GLine)& L, const IntPatch_Point& X, IntPatch_SequenceOfLine& Lines)
  {
    L->AddVertex(X);
    L->SetFirstVertex(1);
    Lines.Append(L);
  }

  // Outside for true, Inside for false.
  static IntSurf_Situation Situation(const Standard_Boolean IsOutside) noexcept
  {
    return IsOutside ? IntSurf_Outside : IntSurf_Inside;
  }

  // A point at P with tolerance Tol and the tangent flag, its parameters on
  // both quadrics; line parameter 0, neither multiple nor on a boundary.
  Standard_EXPORT static IntPatch_Point MakePoint(const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2,
                                                  const gp_Pnt& P, const Standard_Real Tol,
                                                  const Standard_Boolean Tangent);

  // MakePoint appended to the isolated points.
  static void AppendPoint(const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2, const gp_Pnt& P,
                          const Standard_Real Tol, const Standard_Boolean Tangent, IntPatch_SequenceOfPoint& Points)
  {
    Points.Append(MakePoint(Q1, Q2, P, Tol, Tangent));
  }

  // The right-handed frame at P with the main direction of A and the X
  // direction built from A's.
  Standard_EXPORT static gp_Ax2 MakeFrameOnSurfaceAxes(const gp_Pnt& P, const gp_Ax3& A);

  // C keeps its centre and radius and takes the surface's frame.
  static void SeatCircleOnCylinder(const gp_Cylinder& S, gp_Circ& C) { seat(S.Position(), C); }
  static void SeatCircleOnCone(const gp_Cone& S, gp_Circ& C) { seat(S.Position(), C); }
  static void SeatCircleOnTorus(const gp_Torus& S, gp_Circ& C) { seat(S.Position(), C); }
  // Only when the circle's axis is parallel to the sphere's main direction
  // within TolAng (either sense); otherwise C is left alone.
  Standard_EXPORT static void SeatCircleOnSphere(const gp_Sphere& S, gp_Circ& C, const Standard_Real TolAng);

private:
  static void seat(const gp_Ax3& thePos, gp_Circ& theC) { theC.SetPosition(MakeFrameOnSurfaceAxes(theC.Location(), thePos)); }
};

#endif
