// Reads, writes, lists, checks, copies and dumps the own parameters of
// the drawing units property (IGESGraph_DrawingUnits).
#ifndef IGESGraph_ToolDrawingUnits_HeaderFile
#define IGESGraph_ToolDrawingUnits_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESGraph_DrawingUnits.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

// These types appear below only as references, so forward declarations are enough for the
// declarations. Code that calls their members needs the full headers.
class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// The class has no data members and its methods are const, so one instance can serve many
// entities. What it reads or corrects is stored in the entity passed in. OwnCorrect may replace
// the unit name as well as the count, when the flag has a fixed unit and the name doesn't match
// it.
class IGESGraph_ToolDrawingUnits
{
public:
  DEFINE_STANDARD_ALLOC

  IGESGraph_ToolDrawingUnits() {}

  // The entity must exist already: it is filled by its Init. Problems are recorded in thePR, as
  // there is no return value to test.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESGraph_DrawingUnits)&  theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESGraph_DrawingUnits)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESGraph_DrawingUnits)& theEnt, Interface_EntityIterator& theIter) const;

  // Sets the count of property values right; true when it changed
  // something.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESGraph_DrawingUnits)& theEnt) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESGraph_DrawingUnits)& theEnt) const;

  // Adds its messages to theCheck and leaves the entity unchanged; putting values right is left to
  // OwnCorrect.
  Standard_EXPORT void OwnCheck(const Handle(IGESGraph_DrawingUnits)& theEnt,
                                const Interface_ShareTool&            theShares,
                                Handle(Interface_Check)&              theCheck) const;

  // theTo must be an existing entity. It receives the count, the flag and the name of theFrom.
  Standard_EXPORT void OwnCopy(const Handle(IGESGraph_DrawingUnits)& theFrom,
                               const Handle(IGESGraph_DrawingUnits)& theTo,
                               Interface_CopyTool&                   theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESGraph_DrawingUnits)& theEnt,
                               const IGESData_IGESDumper&            theDumper,
                               const Handle(Message_Messenger)&      theS,
                               const Standard_Integer                theLevel) const;
};

#endif
