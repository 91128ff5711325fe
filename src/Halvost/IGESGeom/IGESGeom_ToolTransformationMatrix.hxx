// Reads, writes, lists, checks, copies and dumps the own parameters of
// the transformation matrix (IGESGeom_TransformationMatrix).
#ifndef IGESGeom_ToolTransformationMatrix_HeaderFile
#define IGESGeom_ToolTransformationMatrix_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

// These classes appear below only as references, so a forward declaration is enough here; source
// that calls their members must include their headers.
class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// The tool holds no data: its methods are const and work on the entity passed in. The entity names
// it as a friend, which opens the coefficient array to it; that array is null before Init.
class IGESGeom_ToolTransformationMatrix
{
public:
  DEFINE_STANDARD_ALLOC

  IGESGeom_ToolTransformationMatrix() {}

  // The handle is constant but the entity behind it is not, so theEnt can be filled in place.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESGeom_TransformationMatrix)& theEnt,
                                     const Handle(IGESData_IGESReaderData)&       theIR,
                                     IGESData_ParamReader&                        thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESGeom_TransformationMatrix)& theEnt,
                                      IGESData_IGESWriter&                         theIW) const;

  // The entity's one own field is an array of reals, so its own parameters name no other entity.
  Standard_EXPORT void OwnShared(const Handle(IGESGeom_TransformationMatrix)& theEnt,
                                 Interface_EntityIterator&                    theIter) const;

  // Sets form 0 or 1 by the sign of the determinant, for forms up to 1; true when it changed the form.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESGeom_TransformationMatrix)& theEnt) const;

  // Returned by value, so a caller holds a rule set of its own.
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESGeom_TransformationMatrix)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESGeom_TransformationMatrix)& theEnt,
                                const Interface_ShareTool&                   theShares,
                                Handle(Interface_Check)&                     theCheck) const;

  // The entity's Init stores the handle it is given and keeps the form already set. Passing it
  // theFrom's array would leave both entities on the same coefficients, and the form has to be
  // carried over separately.
  Standard_EXPORT void OwnCopy(const Handle(IGESGeom_TransformationMatrix)& theFrom,
                               const Handle(IGESGeom_TransformationMatrix)& theTo,
                               Interface_CopyTool&                          theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESGeom_TransformationMatrix)& theEnt,
                               const IGESData_IGESDumper&                   theDumper,
                               const Handle(Message_Messenger)&             theS,
                               const Standard_Integer                       theLevel) const;
};

#endif
