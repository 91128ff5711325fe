// Faces-mode translation of faces and shells: a face becomes a trimmed
// surface (144) on the entity of its surface, bounded by curves on that
// surface (142) that carry the model-space curve of each boundary and, with
// the parameter-curve mode, its parameter-space curve; a shell becomes a
// group (402) of its faces, or its single face's entity.
//
// The surface is written over the range the face needs
// (BRepToIGES_FaceRange): the box of its loops, or more where the face goes
// on past it.  A face that is its closed surface less holes goes without
// outer boundary, every wire an inner one, where its wires lie in the
// surface's rectangle as written; else its outer wire is the outer
// boundary.
//
// A reversed face is written on the u-reversed surface.  Its edges get, for
// good, parameter curves on that surface (mirrored to u = U1 + U2 - u): the
// input shape keeps them after the translation.
//
// A face that cannot be written gives null and a fail on the face, and
// costs no other face of its shell: "the basic surface is a null entity",
// or a failure of the kernels in its translation (see
// BRepToIGES_BREntity::TransferOrFail), told to the messenger too; its
// shell's group holds the other faces.  Warnings on the face or shell:
// " an Wire is a null entity", " an Edge is a null entity", " a Face is a
// null entity" (the part is skipped).  A user break
// of the finder process's progress indicator ends a face with null; each
// face is one step.
#ifndef BRepToIGES_BRShell_HeaderFile
#define BRepToIGES_BRShell_HeaderFile

#include <BRepToIGES_BREntity.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>

class BRepToIGES_BRShell : public BRepToIGES_BREntity
{
public:
  DEFINE_STANDARD_ALLOC

  BRepToIGES_BRShell() = default;
  explicit BRepToIGES_BRShell(const BRepToIGES_BREntity& theBR) : BRepToIGES_BREntity(theBR) {}

  // A face or a shell; null for any other kind.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferShell(const TopoDS_Shape& theShape);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferShell(const TopoDS_Shell& theShell);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferFace(const TopoDS_Face& theFace);

private:
  // TransferFace past the progress step and the face met again.
  Handle(IGESData_IGESEntity) transferFace(const TopoDS_Face& theFace);
};

#endif
