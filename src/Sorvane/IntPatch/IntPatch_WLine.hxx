// A walking intersection line: a polyline of points on both surfaces (the
// curve, shared with its maker) with its vertices.  Once the line is
// finished by ComputeVertexParameters, the line parameter of every vertex is
// the index of the curve point at which it sits, and the first and last
// vertices are marked at the ends of the curve.
//
// The line also keeps the periods of the four surface parameters (0: not
// periodic), the restriction arcs that the whole line may lie on, and three
// boxes (of the points on S1, on S2 and in space) computed on the first
// question and reused; changing a curve point through the line, or finishing
// it, makes them be computed again.
//
// RemoveVertex out of range raises Standard_OutOfRange "Cannot delete not
// existing vertex"; FirstVertex and LastVertex without a mark raise
// Standard_DomainError (empty message).
#ifndef IntPatch_WLine_HeaderFile
#define IntPatch_WLine_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <IntPatch_LineWithVertices.hxx>
#include <IntPatch_PointLine.hxx>
#include <IntSurf_LineOn2S.hxx>
#include <gp_Pnt2d.hxx>

DEFINE_STANDARD_HANDLE(IntPatch_WLine, IntPatch_PointLine)

class IntPatch_WLine : public IntPatch_LineWithVertices<IntPatch_PointLine>
{
  typedef IntPatch_LineWithVertices<IntPatch_PointLine> base_type;

public:
  Standard_EXPORT IntPatch_WLine(const Handle(IntSurf_LineOn2S)& Line, const Standard_Boolean Tang,
                                 const IntSurf_TypeTrans Trans1, const IntSurf_TypeTrans Trans2);
  Standard_EXPORT IntPatch_WLine(const Handle(IntSurf_LineOn2S)& Line, const Standard_Boolean Tang,
                                 const IntSurf_Situation Situ1, const IntSurf_Situation Situ2);
  Standard_EXPORT IntPatch_WLine(const Handle(IntSurf_LineOn2S)& Line, const Standard_Boolean Tang);

  Standard_Integer       PointCount() const override { return myCurve->NbPoints(); }
  const IntSurf_PntOn2S& PointAt(const Standard_Integer Index) const override { return myCurve->Value(Index); }
  const Handle(IntSurf_LineOn2S)& Curve() const noexcept { return myCurve; }

  // Curve point I := the point of V on both surfaces.
  Standard_EXPORT void SetPoint(const Standard_Integer I, const IntPatch_Point& V);

  void                  AddVertex(const IntPatch_Point& V) { myVtx.Append(V); }
  // V becomes vertex I; an I beyond the count appends it.
  void                 InsertVertexBefore(const Standard_Integer I, const IntPatch_Point& V) { myVtx.InsertBefore(I, V); }
  Standard_EXPORT void RemoveVertex(const Standard_Integer I);
  void                 ClearVertexes() { myVtx.Clear(); }
  using base_type::FirstVertex;
  using base_type::LastVertex;
  const IntPatch_Point& FirstVertex(Standard_Integer& Index) const
  {
    const IntPatch_Point& aV = myVtx.First();
    Index                    = myVtx.FirstIndex();
    return aV;
  }
  const IntPatch_Point& LastVertex(Standard_Integer& Index) const
  {
    const IntPatch_Point& aV = myVtx.Last();
    Index                    = myVtx.LastIndex();
    return aV;
  }

  void SetPeriod(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                 const Standard_Real V2) noexcept
  {
    myPeriods[0] = U1;
    myPeriods[1] = V1;
    myPeriods[2] = U2;
    myPeriods[3] = V2;
  }
  Standard_Real U1Period() const noexcept { return myPeriods[0]; }
  Standard_Real V1Period() const noexcept { return myPeriods[1]; }
  Standard_Real U2Period() const noexcept { return myPeriods[2]; }
  Standard_Real V2Period() const noexcept { return myPeriods[3]; }

  void SetArcOnS1(const Handle(Adaptor2d_HCurve2d)& A)
  {
    myArc1    = A;
    myHasArc1 = Standard_True;
  }
  void SetArcOnS2(const Handle(Adaptor2d_HCurve2d)& A)
  {
    myArc2    = A;
    myHasArc2 = Standard_True;
  }
  Standard_Boolean                  HasArcOnS1() const noexcept { return myHasArc1; }
  Standard_Boolean                  HasArcOnS2() const noexcept { return myHasArc2; }
  const Handle(Adaptor2d_HCurve2d)& GetArcOnS1() const noexcept { return myArc1; }
  const Handle(Adaptor2d_HCurve2d)& GetArcOnS2() const noexcept { return myArc2; }

  // P lies outside the box of the line's points on S1, on S2, in space.
  Standard_EXPORT Standard_Boolean IsOutSurf1Box(const gp_Pnt2d& P);
  Standard_EXPORT Standard_Boolean IsOutSurf2Box(const gp_Pnt2d& P);
  Standard_EXPORT Standard_Boolean IsOutBox(const gp_Pnt& P);

  // Finishes the line: completes the arc data of close vertices, removes
  // duplicates, puts every vertex on a curve point (inserting points where
  // none is within the vertex tolerance), marks the first and last vertices
  // at curve points 1 and the last (making them when missing) and orders the
  // vertices.  With Flag set and exactly two vertices, the second is placed
  // at the end of the curve.
  Standard_EXPORT void ComputeVertexParameters(const Standard_Real Tol, const Standard_Boolean Flag);

  Standard_EXPORT void Dump() const;

  DEFINE_STANDARD_RTTI(IntPatch_WLine)

private:
  void completeArcData();
  void placeVertices(const Standard_Boolean theFlag);
  void markEnds(const Standard_Real theTol);
  void adjust(IntSurf_PntOn2S& theQ, const IntSurf_PntOn2S& theRef) const;
  void removeCurvePoint(const Standard_Integer theIndex);
  void removeCoincidentPoints(const Standard_Integer theFrom);
  void resetBoxes() noexcept;

  Handle(IntSurf_LineOn2S)   myCurve;
  Bnd_Box2d                  myBox1;
  Bnd_Box2d                  myBox2;
  Bnd_Box                    myBox3d;
  Standard_Real              myPeriods[4] = {0.0, 0.0, 0.0, 0.0};
  Standard_Boolean           myHasArc1    = Standard_False;
  Handle(Adaptor2d_HCurve2d) myArc1;
  Standard_Boolean           myHasArc2 = Standard_False;
  Handle(Adaptor2d_HCurve2d) myArc2;
};

#endif
