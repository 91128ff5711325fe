// Builds the containers (wires, shells, solids, compound solids, compounds)
// and adds or removes sub-shapes.
//
// Add(S, C): S keeps its TShape and gains C, stored so that iterating S
// with cumulation gives C back as it was passed: C is stored with the
// location S.Location()^-1 * C.Location(), and reversed when S is
// reversed.  What a shape may hold:
//   compound  anything;           compound solid  solids;
//   solid     shells, edges, vertices;   shell  faces;
//   face      wires, vertices;    wire  edges, vertices;   edge  vertices.
// A null S or C raises Standard_NullObject "TopoDS_Builder::Add"; any other
// pair raises Standard_ConstructionError "TopoDS_Builder::Add".
// Remove(S, C) removes the first sub-shape equal to C as Add stored it.
// Both mark S modified.
#ifndef TopoDS_Builder_HeaderFile
#define TopoDS_Builder_HeaderFile

#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

class TopoDS_Builder
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT void MakeWire(TopoDS_Wire& theW) const;
  Standard_EXPORT void MakeShell(TopoDS_Shell& theS) const;
  Standard_EXPORT void MakeSolid(TopoDS_Solid& theS) const;
  Standard_EXPORT void MakeCompSolid(TopoDS_CompSolid& theC) const;
  Standard_EXPORT void MakeCompound(TopoDS_Compound& theC) const;

  Standard_EXPORT void Add(TopoDS_Shape& theS, const TopoDS_Shape& theC) const;
  Standard_EXPORT void Remove(TopoDS_Shape& theS, const TopoDS_Shape& theC) const;

protected:
  // theS becomes a new forward shape on theT, at the identity location.
  Standard_EXPORT void MakeShape(TopoDS_Shape& theS, const Handle(TopoDS_TShape)& theT) const;
};

#endif
