// A vertex of a surface/surface intersection line, or an isolated
// intersection point: its point on both surfaces, its place on the line, its
// tolerance and, for each surface apart, what it knows about the boundary of
// that surface's domain (the arc it lies on with both transitions and the arc
// parameter, the domain vertex it is).
//
// A plain value: copies share the arc and vertex objects.  The vertex of a
// surface is readable only while its vertex flag is set, the arc, the two
// transitions and the arc parameter only while its on-boundary flag is set;
// otherwise the accessors raise Standard_DomainError with an empty message.
// SetValue clears the flags without erasing the data behind them.
#ifndef IntPatch_Point_HeaderFile
#define IntPatch_Point_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HVertex.hxx>
#include <IntSurf_PntOn2S.hxx>
#include <IntSurf_Transition.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_DomainError.hxx>

class IntPatch_Point
{
public:
  DEFINE_STANDARD_ALLOC

  IntPatch_Point() noexcept {}

  // The 3D point (its surface parameters kept), the tolerance and the tangent
  // flag; the multiple, on-boundary and vertex flags are cleared.
  Standard_EXPORT void SetValue(const gp_Pnt& P, const Standard_Real Tol, const Standard_Boolean Tangent);

  // The point is the domain vertex V of the first surface when OnFirst, else
  // of the second; it is then on that surface's boundary.
  void SetVertex(const Standard_Boolean OnFirst, const Handle(Adaptor3d_HVertex)& V)
  {
    Bound& aB    = bound(OnFirst);
    aB.onBound   = Standard_True;
    aB.hasVertex = Standard_True;
    aB.vertex    = V;
  }

  // The point lies on arc A of the first surface when OnFirst, else of the
  // second, at parameter Param, the line crossing it as TLine and the arc
  // crossing the line as TArc; the vertex flag is left alone.
  void SetArc(const Standard_Boolean OnFirst, const Handle(Adaptor2d_HCurve2d)& A, const Standard_Real Param,
              const IntSurf_Transition& TLine, const IntSurf_Transition& TArc)
  {
    Bound& aB    = bound(OnFirst);
    aB.onBound   = Standard_True;
    aB.arc       = A;
    aB.lineTrans = TLine;
    aB.arcTrans  = TArc;
    aB.arcParam  = Param;
  }

  void SetPoint3d(const gp_Pnt& P) noexcept { myPoint.SetValue(P); }
  void SetLineParameter(const Standard_Real Par) noexcept { myParam = Par; }
  void SetPointTolerance(const Standard_Real Tol) noexcept { myTol = Tol; }
  void SetSurfaceParameters(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                            const Standard_Real V2) noexcept
  {
    myPoint.SetValue(U1, V1, U2, V2);
  }
  void SetMultiplePoint(const Standard_Boolean IsMult) noexcept { myMult = IsMult; }

  // Crossings in one direction become crossings in the other on each surface
  // whose boundary the point is on; every other transition (touching or
  // undetermined) becomes undetermined.
  Standard_EXPORT void ReverseTransition();

  const gp_Pnt&          Point3d() const noexcept { return myPoint.Value(); }
  const IntSurf_PntOn2S& PointOn2S() const noexcept { return myPoint; }
  void SurfaceParameters(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2, Standard_Real& V2) const noexcept
  {
    myPoint.Parameters(U1, V1, U2, V2);
  }
  void UVOnS1(Standard_Real& U, Standard_Real& V) const noexcept { myPoint.ParametersOnS1(U, V); }
  void UVOnS2(Standard_Real& U, Standard_Real& V) const noexcept { myPoint.ParametersOnS2(U, V); }
  Standard_Real    LineParameter() const noexcept { return myParam; }
  Standard_Real    PointTolerance() const noexcept { return myTol; }
  Standard_Boolean IsTangentPoint() const noexcept { return myTangent; }
  Standard_Boolean IsMultiplePoint() const noexcept { return myMult; }

  Standard_Boolean IsOnBoundS1() const noexcept { return myS1.onBound; }
  Standard_Boolean HasVertexOnS1() const noexcept { return myS1.hasVertex; }
  const Handle(Adaptor3d_HVertex)&  GetVertexOnS1() const { return myS1.vertexRead(); }
  const Handle(Adaptor2d_HCurve2d)& GetArcOnS1() const { return myS1.bounded().arc; }
  const IntSurf_Transition&         LineTransitionOnS1() const { return myS1.bounded().lineTrans; }
  const IntSurf_Transition&         ArcTransitionOnS1() const { return myS1.bounded().arcTrans; }
  Standard_Real                     ArcParameterOnS1() const { return myS1.bounded().arcParam; }

  Standard_Boolean IsOnBoundS2() const noexcept { return myS2.onBound; }
  Standard_Boolean HasVertexOnS2() const noexcept { return myS2.hasVertex; }
  const Handle(Adaptor3d_HVertex)&  GetVertexOnS2() const { return myS2.vertexRead(); }
  const Handle(Adaptor2d_HCurve2d)& GetArcOnS2() const { return myS2.bounded().arc; }
  const IntSurf_Transition&         LineTransitionOnS2() const { return myS2.bounded().lineTrans; }
  const IntSurf_Transition&         ArcTransitionOnS2() const { return myS2.bounded().arcTrans; }
  Standard_Real                     ArcParameterOnS2() const { return myS2.bounded().arcParam; }

  // Prints the point, its line parameter and its boundary data.
  Standard_EXPORT void Dump() const;

private:
  // What the point knows of the boundary of one surface's domain.
  struct Bound
  {
    Standard_Boolean           onBound   = Standard_False;
    Standard_Boolean           hasVertex = Standard_False;
    Handle(Adaptor3d_HVertex)  vertex;
    Handle(Adaptor2d_HCurve2d) arc;
    IntSurf_Transition         lineTrans;
    IntSurf_Transition         arcTrans;
    Standard_Real              arcParam = 0.0;

    const Bound& bounded() const
    {
      if (!onBound)
        Standard_DomainError::Raise("");
      return *this;
    }
    const Handle(Adaptor3d_HVertex)& vertexRead() const
    {
      if (!hasVertex)
        Standard_DomainError::Raise("");
      return vertex;
    }
  };

  Bound& bound(const Standard_Boolean OnFirst) noexcept { return OnFirst ? myS1 : myS2; }

  IntSurf_PntOn2S  myPoint;
  Standard_Real    myParam   = 0.0;
  Standard_Real    myTol     = 0.0;
  Standard_Boolean myTangent = Standard_False;
  Standard_Boolean myMult    = Standard_False;
  Bound            myS1;
  Bound            myS2;
};

#endif
