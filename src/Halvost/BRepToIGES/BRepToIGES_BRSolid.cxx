/*
 * Turns solids, compound solids and compounds into IGES entities by walking their sub-shapes and
 * handing shells, faces, wires, edges and vertices to the shell and wire tools. Each method
 * gathers its parts' entities through one shared helper, groups them and binds the result to the
 * shape it was given. The passes over a compound run from solids down to vertices, and the face
 * pass relies on results bound by the earlier ones.
 */
#include <BRepToIGES_BRSolid.hxx>

#include <BRepToIGES_BRShell.hxx>
#include <BRepToIGES_BRWire.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <functional>
#include <vector>

namespace
{
using Parts = std::vector<Handle(IGESData_IGESEntity)>;

// Translates the sub-shapes of theKind outside theAvoid, collecting the
// entities that are not null; a null sub-shape gives theWarning.
void collect(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theKind, const TopAbs_ShapeEnum theAvoid,
             const std::function<Handle(IGESData_IGESEntity)(const TopoDS_Shape&)>& theTransfer,
             const std::function<void()>& theWarning, Parts& theParts)
{
  // With TopAbs_SHAPE as theAvoid nothing is avoided; any other kind stops the descent at shapes
  // of that kind.
  for (TopExp_Explorer anExp(theShape, theKind, theAvoid); anExp.More(); anExp.Next())
  {
    if (anExp.Current().IsNull())
    {
      theWarning();
      continue;
    }
    // A null entity is dropped without theWarning, which tells of null sub-shapes only.
    Handle(IGESData_IGESEntity) anEntity = theTransfer(anExp.Current());
    if (!anEntity.IsNull())
      theParts.push_back(anEntity);
  }
}
} // namespace

Handle(IGESData_IGESEntity) BRepToIGES_BRSolid::TransferSolid(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return nullptr;
  switch (theShape.ShapeType())
  {
    case TopAbs_SOLID:
      // The cast picks the overload for the exact type; passing theShape itself would call this
      // method again without end.
      return TransferSolid(TopoDS::Solid(theShape));
    case TopAbs_COMPSOLID:
      return TransferCompSolid(TopoDS::CompSolid(theShape));
    case TopAbs_COMPOUND:
      return TransferCompound(TopoDS::Compound(theShape));
    default:
      return nullptr;
  }
}

Handle(IGESData_IGESEntity) BRepToIGES_BRSolid::TransferSolid(const TopoDS_Solid& theSolid)
{
  if (theSolid.IsNull())
    return nullptr;
  BRepToIGES_BRShell aShellTool(*this);
  Parts              aParts;
  collect(
    theSolid, TopAbs_SHELL, TopAbs_SHAPE,
    [&](const TopoDS_Shape& theS) { return aShellTool.TransferShell(TopoDS::Shell(theS)); },
    [&]() { AddWarning(theSolid, " an Shell is a null entity"); }, aParts);
  Handle(IGESData_IGESEntity) aResult = group(aParts, Standard_True);
  SetShapeResult(theSolid, aResult);
  return aResult;
}

Handle(IGESData_IGESEntity) BRepToIGES_BRSolid::TransferCompSolid(const TopoDS_CompSolid& theCompSolid)
{
  if (theCompSolid.IsNull())
    return nullptr;
  Parts aParts;
  collect(
    theCompSolid, TopAbs_SOLID, TopAbs_SHAPE,
    [&](const TopoDS_Shape& theS) { return TransferSolid(TopoDS::Solid(theS)); },
    [&]() { AddWarning(theCompSolid, " an Solid is a null entity"); }, aParts);
  Handle(IGESData_IGESEntity) aResult = group(aParts, Standard_True);
  SetShapeResult(theCompSolid, aResult);
  return aResult;
}

Handle(IGESData_IGESEntity) BRepToIGES_BRSolid::TransferCompound(const TopoDS_Compound& theCompound)
{
  if (theCompound.IsNull())
    return nullptr;
  BRepToIGES_BRShell aShellTool(*this);
  // One wire tool serves the last three passes, so an edge written within a wire can be found
  // again when it also stands alone.
  BRepToIGES_BRWire  aWireTool(*this);
  Parts              aParts;
  // theText is captured by value because the inner lambda runs after aWarn has returned.
  auto aWarn = [&](const char* theText) { return [this, &theCompound, theText]() { AddWarning(theCompound, theText); }; };
  collect(
    theCompound, TopAbs_SOLID, TopAbs_SHAPE,
    [&](const TopoDS_Shape& theS) { return TransferSolid(TopoDS::Solid(theS)); }, aWarn(" a Solid is a null entity"),
    aParts);
  // Shells inside solids are already in their solid's entity. A compound of one solid and one
  // loose face thus gives two parts, not the solid's shell or faces again.
  collect(
    theCompound, TopAbs_SHELL, TopAbs_SOLID,
    [&](const TopoDS_Shape& theS) { return aShellTool.TransferShell(TopoDS::Shell(theS)); },
    aWarn(" a Shell is a null entity"), aParts);
  // A face alone that a solid or shell of the compound holds the other way
  // round (some files give a solid's faces again in groups of their own)
  // is the trimmed surface written for it there: it stays one face.
  collect(
    theCompound, TopAbs_FACE, TopAbs_SHELL,
    [&](const TopoDS_Shape& theS) {
      // Reversed() keeps the geometry and location and flips only the orientation, so this looks
      // up the opposite use; without a result the face is translated below.
      if (const Handle(IGESData_IGESEntity) aDone =
            Handle(IGESData_IGESEntity)::DownCast(GetShapeResult(theS.Reversed())))
        return aDone;
      return aShellTool.TransferFace(TopoDS::Face(theS));
    },
    aWarn(" a Face is a null entity"), aParts);
  collect(
    theCompound, TopAbs_WIRE, TopAbs_FACE,
    [&](const TopoDS_Shape& theS) { return aWireTool.TransferWire(TopoDS::Wire(theS)); },
    aWarn(" a Wire is a null entity"), aParts);
  collect(
    theCompound, TopAbs_EDGE, TopAbs_WIRE,
    [&](const TopoDS_Shape& theS) { return aWireTool.TransferWire(theS); },
    aWarn(" an Edge is a null entity"), aParts);
  // Only edges stop this pass: a vertex held directly by a face is collected too.
  collect(
    theCompound, TopAbs_VERTEX, TopAbs_EDGE,
    [&](const TopoDS_Shape& theS) { return aWireTool.TransferVertex(TopoDS::Vertex(theS)); },
    aWarn(" a Vertex is a null entity"), aParts);
  Handle(IGESData_IGESEntity) aResult = group(aParts, Standard_True);
  // Compounds and compound solids nested in theCompound get no group or result of their own here.
  SetShapeResult(theCompound, aResult);
  return aResult;
}
