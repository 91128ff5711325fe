// Reads, writes, lists, checks, copies and dumps the own parameters of
// the drawing with rotation (IGESDraw_DrawingWithRotation), and corrects its view lists.
#ifndef IGESDraw_ToolDrawingWithRotation_HeaderFile
#define IGESDraw_ToolDrawingWithRotation_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESDraw_DrawingWithRotation.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// The class declares no data members and its working methods are const, so one instance can serve
// one drawing after another; what a method produces ends in the entity, iterator, check, writer or
// stream passed to it.
class IGESDraw_ToolDrawingWithRotation
{
public:
  DEFINE_STANDARD_ALLOC

  IGESDraw_ToolDrawingWithRotation() {}

  // Reading moves the current parameter of thePR forward, which is why the reader is passed by
  // non-const reference and the parameters must be taken in file order.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESDraw_DrawingWithRotation)&             theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESDraw_DrawingWithRotation)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESDraw_DrawingWithRotation)& theEnt, Interface_EntityIterator& theIter) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESDraw_DrawingWithRotation)& theEnt) const;

  // Findings are reported through theCheck alone, as nothing is returned and the entity needs no
  // change.
  Standard_EXPORT void OwnCheck(const Handle(IGESDraw_DrawingWithRotation)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  // Removes the null views and those unknown to the model (type number 0)
  // with their origins; true when some were removed.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESDraw_DrawingWithRotation)& theEnt) const;

  // theTo must already exist: its handle is const, so the method can fill the entity behind it but
  // cannot put a new one in its place.
  Standard_EXPORT void OwnCopy(const Handle(IGESDraw_DrawingWithRotation)& theFrom,
                               const Handle(IGESDraw_DrawingWithRotation)& theTo,
                               Interface_CopyTool&        theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESDraw_DrawingWithRotation)&       theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
