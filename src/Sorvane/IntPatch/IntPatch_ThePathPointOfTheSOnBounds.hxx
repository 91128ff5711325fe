// A solution found on a restriction arc of a domain: the 3D point, its
// tolerance, the arc and the parameter on it, and, when the point is a
// vertex of the domain, that vertex.  GetVertex raises Standard_DomainError
// (empty message) on a new point, one that is not a domain vertex.
#ifndef IntPatch_ThePathPointOfTheSOnBounds_HeaderFile
#define IntPatch_ThePathPointOfTheSOnBounds_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HVertex.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_DomainError.hxx>
#include <gp_Pnt.hxx>

class IntPatch_ThePathPointOfTheSOnBounds
{
public:
  DEFINE_STANDARD_ALLOC

  IntPatch_ThePathPointOfTheSOnBounds() noexcept : myPoint(0.0, 0.0, 0.0) {}

  IntPatch_ThePathPointOfTheSOnBounds(const gp_Pnt& P, const Standard_Real Tol, const Handle(Adaptor3d_HVertex)& V,
                                      const Handle(Adaptor2d_HCurve2d)& A, const Standard_Real Parameter)
  {
    SetVertexPoint(P, Tol, V, A, Parameter);
  }

  IntPatch_ThePathPointOfTheSOnBounds(const gp_Pnt& P, const Standard_Real Tol,
                                      const Handle(Adaptor2d_HCurve2d)& A, const Standard_Real Parameter)
  {
    SetArcPoint(P, Tol, A, Parameter);
  }

  void SetVertexPoint(const gp_Pnt& P, const Standard_Real Tol, const Handle(Adaptor3d_HVertex)& V,
                      const Handle(Adaptor2d_HCurve2d)& A, const Standard_Real Parameter)
  {
    SetArcPoint(P, Tol, A, Parameter);
    myIsNew  = Standard_False;
    myVertex = V;
  }

  // The vertex field is left as it was.
  void SetArcPoint(const gp_Pnt& P, const Standard_Real Tol, const Handle(Adaptor2d_HCurve2d)& A,
                   const Standard_Real Parameter)
  {
    myPoint = P;
    myTol   = Tol;
    myIsNew = Standard_True;
    myArc   = A;
    myParam = Parameter;
  }

  const gp_Pnt&                     Point3d() const noexcept { return myPoint; }
  Standard_Real                     PointTolerance() const noexcept { return myTol; }
  Standard_Boolean                  IsNewPoint() const noexcept { return myIsNew; }
  const Handle(Adaptor2d_HCurve2d)& GetArc() const noexcept { return myArc; }
  Standard_Real                     ArcParameter() const noexcept { return myParam; }

  const Handle(Adaptor3d_HVertex)& GetVertex() const
  {
    if (myIsNew)
      Standard_DomainError::Raise("");
    return myVertex;
  }

private:
  gp_Pnt                     myPoint;
  Standard_Real              myTol   = 0.0;
  Standard_Boolean           myIsNew = Standard_True;
  Handle(Adaptor3d_HVertex)  myVertex;
  Handle(Adaptor2d_HCurve2d) myArc;
  Standard_Real              myParam = 0.0;
};

#endif
