/*
 * Turns a general shape into a reference of a typed class after checking its kind. Each public
 * cast hands its kind and its own name to castTo, which raises on a mismatch and otherwise returns
 * the argument under the typed class. The const and non-const forms run the same check and differ
 * only in what the caller may do with the result.
 */
#include <TopoDS.hxx>

#include <Standard_TypeMismatch.hxx>

namespace
{
// The typed forms add no data: a shape of the right kind is its typed form.
template <class Typed, class Shape>
Typed& castTo(Shape& theS, const TopAbs_ShapeEnum theKind, const char* theName)
{
  // The null test comes first because ShapeType raises Standard_NullObject on a null shape. An
  // edge given to TopoDS::Face fails here, since EDGE differs from FACE, and the error carries
  // "TopoDS::Face".
  if (!theS.IsNull() && theS.ShapeType() != theKind)
    Standard_TypeMismatch::Raise(theName);
  // The reference lives only as long as the argument, so the result of casting a temporary must
  // not be kept. A data member added to a typed class would break this cast.
  return static_cast<Typed&>(theS);
}
} // namespace

const TopoDS_Vertex& TopoDS::Vertex(const TopoDS_Shape& theS)
{
  return castTo<const TopoDS_Vertex>(theS, TopAbs_VERTEX, "TopoDS::Vertex");
}

// Changes made through the result, a new orientation for instance, are changes to theS.
TopoDS_Vertex& TopoDS::Vertex(TopoDS_Shape& theS)
{
  return castTo<TopoDS_Vertex>(theS, TopAbs_VERTEX, "TopoDS::Vertex");
}

const TopoDS_Edge& TopoDS::Edge(const TopoDS_Shape& theS)
{
  return castTo<const TopoDS_Edge>(theS, TopAbs_EDGE, "TopoDS::Edge");
}

TopoDS_Edge& TopoDS::Edge(TopoDS_Shape& theS)
{
  return castTo<TopoDS_Edge>(theS, TopAbs_EDGE, "TopoDS::Edge");
}

const TopoDS_Wire& TopoDS::Wire(const TopoDS_Shape& theS)
{
  return castTo<const TopoDS_Wire>(theS, TopAbs_WIRE, "TopoDS::Wire");
}

TopoDS_Wire& TopoDS::Wire(TopoDS_Shape& theS)
{
  return castTo<TopoDS_Wire>(theS, TopAbs_WIRE, "TopoDS::Wire");
}

const TopoDS_Face& TopoDS::Face(const TopoDS_Shape& theS)
{
  return castTo<const TopoDS_Face>(theS, TopAbs_FACE, "TopoDS::Face");
}

TopoDS_Face& TopoDS::Face(TopoDS_Shape& theS)
{
  return castTo<TopoDS_Face>(theS, TopAbs_FACE, "TopoDS::Face");
}

const TopoDS_Shell& TopoDS::Shell(const TopoDS_Shape& theS)
{
  return castTo<const TopoDS_Shell>(theS, TopAbs_SHELL, "TopoDS::Shell");
}

TopoDS_Shell& TopoDS::Shell(TopoDS_Shape& theS)
{
  return castTo<TopoDS_Shell>(theS, TopAbs_SHELL, "TopoDS::Shell");
}

const TopoDS_Solid& TopoDS::Solid(const TopoDS_Shape& theS)
{
  return castTo<const TopoDS_Solid>(theS, TopAbs_SOLID, "TopoDS::Solid");
}

TopoDS_Solid& TopoDS::Solid(TopoDS_Shape& theS)
{
  return castTo<TopoDS_Solid>(theS, TopAbs_SOLID, "TopoDS::Solid");
}

const TopoDS_CompSolid& TopoDS::CompSolid(const TopoDS_Shape& theS)
{
  return castTo<const TopoDS_CompSolid>(theS, TopAbs_COMPSOLID, "TopoDS::CompSolid");
}

TopoDS_CompSolid& TopoDS::CompSolid(TopoDS_Shape& theS)
{
  return castTo<TopoDS_CompSolid>(theS, TopAbs_COMPSOLID, "TopoDS::CompSolid");
}

const TopoDS_Compound& TopoDS::Compound(const TopoDS_Shape& theS)
{
  return castTo<const TopoDS_Compound>(theS, TopAbs_COMPOUND, "TopoDS::Compound");
}

TopoDS_Compound& TopoDS::Compound(TopoDS_Shape& theS)
{
  return castTo<TopoDS_Compound>(theS, TopAbs_COMPOUND, "TopoDS::Compound");
}
