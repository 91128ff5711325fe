// The signed distance from a quadric of the surface point above a point of
// a restriction arc: F(X) = Q.Distance(S(C(X))), with its derivative
// grad Q . (du Su + dv Sv) where C'(X) = (du, dv).
//
// Every evaluation keeps its surface point; GetStateNumber records that
// point and answers its number (from 1), which StoredPoint turns back into
// the point.  Loading an arc, a surface or a quadric forgets the recorded
// points.  Arc and surface are loaded before any evaluation.
#ifndef IntPatch_ArcFunction_HeaderFile
#define IntPatch_ArcFunction_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <IntSurf_Quadric.hxx>
#include <TColgp_SequenceOfPnt.hxx>
#include <math_FunctionWithDerivative.hxx>

class IntPatch_ArcFunction : public math_FunctionWithDerivative
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_ArcFunction();

  void SetArc(const Handle(Adaptor2d_HCurve2d)& A)
  {
    myArc = A;
    mySeqpt.Clear();
  }
  void SetSurface(const Handle(Adaptor3d_HSurface)& S)
  {
    mySurf = S;
    mySeqpt.Clear();
  }
  void SetQuadric(const IntSurf_Quadric& Q)
  {
    myQuad = Q;
    mySeqpt.Clear();
  }

  const IntSurf_Quadric& GetQuadric() const noexcept { return myQuad; }

  Standard_EXPORT Standard_Boolean Value(const Standard_Real X, Standard_Real& F) override;
  Standard_EXPORT Standard_Integer GetStateNumber() override;
  Standard_EXPORT Standard_Boolean Derivative(const Standard_Real X, Standard_Real& D) override;
  Standard_EXPORT Standard_Boolean Values(const Standard_Real X, Standard_Real& F, Standard_Real& D) override;

  // Recorded point Index; Standard_OutOfRange outside 1..the count recorded.
  const gp_Pnt& StoredPoint(const Standard_Integer Index) const { return mySeqpt.Value(Index); }

  // The largest of the surface's sample counts and the arc's, per
  // IntPatch_HInterTool.
  Standard_EXPORT Standard_Integer NbSamples() const;

private:
  Handle(Adaptor2d_HCurve2d) myArc;
  Handle(Adaptor3d_HSurface) mySurf;
  IntSurf_Quadric            myQuad;
  gp_Pnt                     myPnt;
  TColgp_SequenceOfPnt       mySeqpt;
};

#endif
