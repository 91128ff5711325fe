// An intersection line lying on a restriction arc of the first surface's
// domain, of the second's, or of both, parametrized by its arc: the line
// parameter of a vertex is its parameter on the arc.  It may carry sampled
// points on both surfaces; without them PointCount and PointAt raise
// Standard_DomainError (empty message).
#ifndef IntPatch_RLine_HeaderFile
#define IntPatch_RLine_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <IntPatch_LineWithVertices.hxx>
#include <IntPatch_PointLine.hxx>
#include <IntSurf_LineOn2S.hxx>

DEFINE_STANDARD_HANDLE(IntPatch_RLine, IntPatch_PointLine)

class IntPatch_RLine : public IntPatch_LineWithVertices<IntPatch_PointLine>
{
  typedef IntPatch_LineWithVertices<IntPatch_PointLine> base_type;

public:
  Standard_EXPORT IntPatch_RLine(const Standard_Boolean Tang, const IntSurf_TypeTrans Trans1,
                                 const IntSurf_TypeTrans Trans2);
  Standard_EXPORT IntPatch_RLine(const Standard_Boolean Tang, const IntSurf_Situation Situ1,
                                 const IntSurf_Situation Situ2);
  Standard_EXPORT explicit IntPatch_RLine(const Standard_Boolean Tang);

  void SetArcOnS1(const Handle(Adaptor2d_HCurve2d)& A)
  {
    myArc1   = A;
    myOnS1   = Standard_True;
  }
  void SetArcOnS2(const Handle(Adaptor2d_HCurve2d)& A)
  {
    myArc2 = A;
    myOnS2 = Standard_True;
  }
  Standard_Boolean                  HasArcOnS1() const noexcept { return myOnS1; }
  Standard_Boolean                  HasArcOnS2() const noexcept { return myOnS2; }
  const Handle(Adaptor2d_HCurve2d)& GetArcOnS1() const noexcept { return myArc1; }
  const Handle(Adaptor2d_HCurve2d)& GetArcOnS2() const noexcept { return myArc2; }

  void                           SetCurve(const Handle(IntSurf_LineOn2S)& L) { myCurve = L; }
  Standard_Boolean               HasCurve() const noexcept { return !myCurve.IsNull(); }
  Standard_EXPORT Standard_Integer       PointCount() const override;
  Standard_EXPORT const IntSurf_PntOn2S& PointAt(const Standard_Integer Index) const override;
  // Point I of the curve := the point of V on both surfaces.
  Standard_EXPORT void SetPoint(const Standard_Integer I, const IntPatch_Point& V);

  void                  AddVertex(const IntPatch_Point& V) { myVtx.Append(V); }

  // The range of the vertex parameters on the arc of S1 (resp. S2): (0, 0)
  // when the line is not on such an arc, (largest, -largest) double when it
  // has no vertex.
  Standard_EXPORT void ParamOnS1(Standard_Real& First, Standard_Real& Last) const;
  Standard_EXPORT void ParamOnS2(Standard_Real& First, Standard_Real& Last) const;

  // Removes duplicate vertices, orders them by their parameter on the arc,
  // then marks the first and the last; Tol is not used.
  Standard_EXPORT void ComputeVertexParameters(const Standard_Real Tol);

  DEFINE_STANDARD_RTTI(IntPatch_RLine)

private:
  void paramRange(const Standard_Boolean theOn, Standard_Real& theFirst, Standard_Real& theLast) const;

  Handle(Adaptor2d_HCurve2d) myArc1;
  Handle(Adaptor2d_HCurve2d) myArc2;
  Standard_Boolean           myOnS1 = Standard_False;
  Standard_Boolean           myOnS2 = Standard_False;
  Handle(IntSurf_LineOn2S)   myCurve;
};

#endif
