// Turns an analytic line of two quadrics into a walking line: a polyline of
// points carrying their 3D position and their parameters on both quadrics,
// with the vertices of the analytic line placed on it.
//
// The polyline is marched along the curve with a nominal step of
// (last - first) / (count - 1), adapted to the curve's speed and refined so
// that the chords follow the curve within the deflection; the parameters of
// the points follow each other across the seams of periodic quadrics, the
// whole line being shifted by whole turns so that it starts at the U of the
// first vertex.  At an apex of a cone or a pole of a sphere the undefined U
// is taken where the line of the neighbouring points meets the singular
// iso-line.
//
// Only the vertices whose parameter lies in [first, last] (within the open
// domain tolerance) are placed; coincident vertices with the same arc data
// at one parameter are placed once.  The vertices of the analytic line are
// expected in increasing order of parameter, as its ComputeVertexParameters
// leaves them.
//
// A maximal point count below 2 raises Standard_ConstructionError (empty
// message).  The deflection must be positive.  The one-argument MakeWLine
// passes on the curve's Standard_DomainError "IntAna_Curve::Domain" on a
// curve without domain.
#ifndef IntPatch_ALineToWLine_HeaderFile
#define IntPatch_ALineToWLine_HeaderFile

#include <IntPatch_ALine.hxx>
#include <IntPatch_WLine.hxx>
#include <IntSurf_Quadric.hxx>

class IntPatch_ALineToWLine
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_ALineToWLine(const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2);
  // The second real is not used.
  Standard_EXPORT IntPatch_ALineToWLine(const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2,
                                        const Standard_Real Deflection, const Standard_Real,
                                        const Standard_Integer NbMaxPoints);

  void          SetTolParam(const Standard_Real Tol) noexcept { myTolParam = Tol; }
  void          SetTolOpenDomain(const Standard_Real Tol) noexcept { myTolOpenDomain = Tol; }
  void          SetTolTransition(const Standard_Real Tol) noexcept { myTolTransition = Tol; }
  void          SetTol3D(const Standard_Real Tol) noexcept { myTol3D = Tol; }
  Standard_Real TolParam() const noexcept { return myTolParam; }
  Standard_Real TolOpenDomain() const noexcept { return myTolOpenDomain; }
  Standard_Real TolTransition() const noexcept { return myTolTransition; }
  Standard_Real Tol3D() const noexcept { return myTol3D; }

  // Kept for callers that choose a sampling law; the march has one.
  void SetConstantParameter() const noexcept {}
  void SetUniformAbscissa() const noexcept {}
  void SetUniformDeflection() const noexcept {}

  // The whole line, kept TolOpenDomain away from its open ends.
  Standard_EXPORT Handle(IntPatch_WLine) MakeWLine(const Handle(IntPatch_ALine)& aline) const;
  // The line between the curve parameters paraminf and paramsup.
  Standard_EXPORT Handle(IntPatch_WLine) MakeWLine(const Handle(IntPatch_ALine)& aline,
                                                   const Standard_Real paraminf,
                                                   const Standard_Real paramsup) const;

private:
  IntSurf_Quadric  myQuad1;
  IntSurf_Quadric  myQuad2;
  Standard_Real    myDeflection;
  Standard_Integer myNbPointsMax;
  Standard_Real    myTolParam;
  Standard_Real    myTolOpenDomain;
  Standard_Real    myTolTransition;
  Standard_Real    myTol3D;
};

#endif
