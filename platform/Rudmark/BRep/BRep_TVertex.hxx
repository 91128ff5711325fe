// A vertex of the boundary representation: a point (in the vertex's own
// frame), a tolerance, and the parameters given to it on edges
// (BRep_Builder::UpdateVertex(V, parameter, E, tol)).  A parameter is keyed
// by the edge's TShape and the edge's location relative to the vertex; the
// vertex does not own the edge.
#ifndef BRep_TVertex_HeaderFile
#define BRep_TVertex_HeaderFile

#include <TopoDS_TVertex.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(BRep_TVertex, TopoDS_TVertex)

class BRep_TVertex : public TopoDS_TVertex
{
public:
  DEFINE_STANDARD_ALLOC

  struct PointOnCurve
  {
    const TopoDS_TShape* Edge;
    TopLoc_Location      Location;
    Standard_Real        Parameter;
  };

  BRep_TVertex() : myTolerance(0.0) {}

  const gp_Pnt& Pnt() const noexcept { return myPnt; }
  void          Pnt(const gp_Pnt& theP) noexcept { myPnt = theP; }
  Standard_Real Tolerance() const noexcept { return myTolerance; }
  void          Tolerance(const Standard_Real theTol) noexcept { myTolerance = theTol; }
  // Raises the tolerance to theTol when it is smaller.
  void UpdateTolerance(const Standard_Real theTol) noexcept
  {
    if (theTol > myTolerance)
      myTolerance = theTol;
  }

  const std::vector<PointOnCurve>& Points() const noexcept { return myPoints; }
  // Sets (or replaces) the parameter on the edge theEdge placed at theLoc.
  Standard_EXPORT void SetParameter(const TopoDS_TShape* theEdge, const TopLoc_Location& theLoc,
                                    const Standard_Real theParameter);
  // The parameter on that edge; false when none was given.
  Standard_EXPORT Standard_Boolean FindParameter(const TopoDS_TShape* theEdge, const TopLoc_Location& theLoc,
                                                 Standard_Real& theParameter) const;

  Standard_EXPORT Handle(TopoDS_TShape) EmptyCopy() const override;

  DEFINE_STANDARD_RTTI(BRep_TVertex)

private:
  gp_Pnt                    myPnt;
  Standard_Real             myTolerance;
  std::vector<PointOnCurve> myPoints;
};

#endif
