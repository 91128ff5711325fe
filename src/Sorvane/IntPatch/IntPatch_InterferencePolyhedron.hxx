// The interference of two sampled polyhedra, or of one with itself,
// triangle against triangle.
//
// Triangle pairs whose boxes meet are intersected exactly: the crossing of
// two triangles becomes a section segment, chained with the others into
// section lines; pairs of nearly coplanar, overlapping triangles become
// tangent zones.  Every section point tells on which element of each
// polyhedron it lies: a vertex (its point number), an edge (its two point
// numbers, smaller first, and the parameter from the smaller one) or a
// face (the triangle number).  The list of isolated section points stays
// empty.  The tolerance is the sum of the two deflections.
//
// The polyhedra are read, not kept: they must outlive the call that reads
// them.  The working fields describe the last pair intersected.
#ifndef IntPatch_InterferencePolyhedron_HeaderFile
#define IntPatch_InterferencePolyhedron_HeaderFile

#include <IntPatch_Polyhedron.hxx>
#include <Intf_Interference.hxx>
#include <Intf_TangentZone.hxx>

class IntPatch_InterferencePolyhedron : public Intf_Interference
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_InterferencePolyhedron();
  Standard_EXPORT IntPatch_InterferencePolyhedron(const IntPatch_Polyhedron& FirstPol,
                                                  const IntPatch_Polyhedron& SeconPol);
  //! The self-interference: a triangle meets no triangle sharing one of
  //! its vertices.
  Standard_EXPORT explicit IntPatch_InterferencePolyhedron(const IntPatch_Polyhedron& Objet);

  Standard_EXPORT void Perform(const IntPatch_Polyhedron& FirstPol, const IntPatch_Polyhedron& SeconPol);
  //! As the one-polyhedron constructor.
  Standard_EXPORT void Perform(const IntPatch_Polyhedron& Objet);

private:
  void Interference(const IntPatch_Polyhedron& FirstPol, const IntPatch_Polyhedron& SeconPol);
  void Intersect(const Standard_Integer Tri1, const IntPatch_Polyhedron& FirstPol, const Standard_Integer Tri2,
                 const IntPatch_Polyhedron& SeconPol);
  Standard_Boolean TangentZoneValue(Intf_TangentZone& TheTZ, const IntPatch_Polyhedron& FirstPol,
                                    const Standard_Integer Tri1, const IntPatch_Polyhedron& SeconPol,
                                    const Standard_Integer Tri2) const;
  void CoupleCharacteristics(const IntPatch_Polyhedron& FirstPol, const IntPatch_Polyhedron& SeconPol);

  //! Whether vertex i of the first triangle lies within theTol of edge j of
  //! the second, strictly between its ends; then theParam is its parameter
  //! from the smaller-numbered end.
  Standard_Boolean VertexOnSecondEdge(const Standard_Integer i, const Standard_Integer j, const Standard_Real theTol,
                                      Standard_Real& theParam) const;
  //! The same for vertex j of the second triangle and edge i of the first.
  Standard_Boolean VertexOnFirstEdge(const Standard_Integer j, const Standard_Integer i, const Standard_Real theTol,
                                     Standard_Real& theParam) const;

  Standard_Integer Vertices1[3];
  Standard_Integer Vertices2[3];
  Standard_Real    VertexDistances[3][3];
  Standard_Real    VertexToEdgeDistances[3][3];
  Standard_Real    EdgeToVertexDistances[3][3];
  gp_XYZ           Edges1[3];
  gp_XYZ           Edges2[3];
  Standard_Real    Edge1Lengths[3];
  Standard_Real    Edge2Lengths[3];
  Standard_Real    PairIncidence;
};

#endif
