// Writes an IGES model as a file of 80-column records: start (S), global
// (G), directory entry (D), parameter data (P) and terminate (T) sections.
//
// The steps collect the lines and the directory entries in memory, in this
// order: SectionS (then SendStartLine), SectionG, SectionsDP, then for each
// entity DirPart, OwnParams (then the Send operations of its parameters),
// Associativities, Properties, EndEntity; then SectionT.  A step out of
// order raises Interface_InterfaceError.  Print then writes the records.
//
// Problems that do not stop the writing are reported into Check(): a
// reference to an entity that is not in the model (written 0), a directory
// field or parameter too large for its columns.  Print refuses (false, with
// a fail in Check) a file that it cannot write as 80-column records, and
// then writes nothing.
//
// Running out of memory in SendModel or Print makes them return false with
// the fail "IGESWriter : Out of memory: N bytes asked" in Check (N the size
// the kernel's allocator refused, left out when it is not known); a writer
// whose SendModel ran out is not printed (Print gives false), and a Print
// that ran out may have written a part of the file.
//
// Write modes of 10 and more select the scrambled variant: each character
// of a record (blanks included, line ends excepted) is written as the byte
// 128 + (c + 37) mod 128.
#ifndef IGESData_IGESWriter_HeaderFile
#define IGESData_IGESWriter_HeaderFile

#include <IGESData_Array1OfDirPart.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_Check.hxx>
#include <Interface_FloatWriter.hxx>
#include <Standard_OStream.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <string>
#include <vector>

class IGESData_Protocol;
typedef Standard_Handle<IGESData_Protocol> Handle_IGESData_Protocol;

class IGESData_IGESWriter
{
public:
  DEFINE_STANDARD_ALLOC

  // No model, empty tables.
  Standard_EXPORT IGESData_IGESWriter();
  // A writer for theModel.
  Standard_EXPORT explicit IGESData_IGESWriter(const Handle(IGESData_IGESModel)& theModel);
  // A new writer without model: nothing is taken from theOther.
  Standard_EXPORT IGESData_IGESWriter(const IGESData_IGESWriter& theOther);

  // The formatter of the real parameters, which a caller may set.  By
  // default each real is written in the shortest text that reads back to
  // the same double.
  Interface_FloatWriter& FloatWriter() noexcept { return myFloatWriter; }
  // The write mode (10 and more: scrambled variant).
  Standard_Integer& WriteMode() noexcept { return myWriteMode; }

  // Writes the whole model through the steps below, each entity's own
  // parameters by the module that the writer library of theProtocol gives;
  // false when an entity could not be written as it is (see Check).
  Standard_EXPORT Standard_Boolean SendModel(const Handle(IGESData_Protocol)& theProtocol);

  // Start lines: an empty text is ignored, a longer one than 72 characters
  // gives several lines.
  Standard_EXPORT void SendStartLine(const Standard_CString theText);

  Standard_EXPORT void SectionS();
  Standard_EXPORT void SectionG(const IGESData_GlobalSection& theHeader);
  Standard_EXPORT void SectionsDP();
  Standard_EXPORT void DirPart(const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void OwnParams(const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void Associativities(const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void Properties(const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void EndEntity();
  Standard_EXPORT void SectionT();

  // Parameters: each writes the separator, then its value.
  Standard_EXPORT void SendVoid();
  Standard_EXPORT void Send(const Standard_Integer theValue);
  Standard_EXPORT void SendBoolean(const Standard_Boolean theValue);
  Standard_EXPORT void Send(const Standard_Real theValue);
  // A present, non-empty string in Hollerith form; else an empty parameter.
  Standard_EXPORT void Send(const Handle(TCollection_HAsciiString)& theValue);
  // The characters of the string as they are.
  Standard_EXPORT void SendString(const Handle(TCollection_HAsciiString)& theValue);
  // The directory-entry number of theEnt (negated when theNegative), 0 for
  // a null entity or one that is not in the model (reported in Check).
  Standard_EXPORT void Send(const Handle(IGESData_IGESEntity)& theEnt, const Standard_Boolean theNegative = Standard_False);
  Standard_EXPORT void Send(const gp_XY& theValue);
  Standard_EXPORT void Send(const gp_XYZ& theValue);

  // 1 the start lines (null when none), 2 the global lines, 3 or more the
  // parameter lines (a new sequence, as they stand when it is asked for),
  // else null.
  Standard_EXPORT Handle(TColStd_HSequenceOfHAsciiString) SectionStrings(const Standard_Integer theNumSec) const;

  // Writes the file; false when the stream is or goes bad, or when the
  // records cannot be written (see Check).
  Standard_EXPORT Standard_Boolean Print(Standard_OStream& theStream) const;

  // The problems met while writing.
  const Handle(Interface_Check)& Check() const noexcept { return myCheck; }

private:
  IGESData_IGESWriter& operator=(const IGESData_IGESWriter&) = delete;

  void addString(const Standard_CString theText, const Standard_Integer theLength = 0, const Standard_Integer theMore = 0);
  void addChar(const Standard_Character theChar, const Standard_Integer theMore = 0);
  void moveLine();
  Standard_Boolean canGet(const Standard_Integer theMore) const noexcept
  {
    return static_cast<Standard_Integer>(myLine.size()) + (theMore > 0 ? theMore : 0) <= myLineMax;
  }
  Standard_Integer nbParamLines() const noexcept { return static_cast<Standard_Integer>(myParamEnds.size()); }
  Standard_Integer entityNumber(const Handle(IGESData_IGESEntity)& theEnt, const Standard_CString theWhat);
  Standard_Boolean canPrint() const;
  Standard_Boolean sendModel(const Handle(IGESData_Protocol)& theProtocol);
  Standard_Boolean printRecords(Standard_OStream& theStream) const;
  // Adds the fail of a writing that ran out of memory to the check, when
  // there is memory for it.
  void addOutOfMemory() const noexcept;

  // The step of a writer whose SendModel ran out of memory.
  static constexpr Standard_Integer THE_NO_MEMORY_STEP = -2;

  Handle(IGESData_IGESModel)              myModel;
  Handle(TColStd_HSequenceOfHAsciiString) myStart;
  Handle(TColStd_HSequenceOfHAsciiString) myGlobal;
  // The parameter lines, one after the other in one text: line i (from 0)
  // ends at myParamEnds[i].
  std::string                             myParamText;
  std::vector<std::size_t>                myParamEnds;
  Standard_Character                      mySep;
  Standard_Character                      myEnd;
  IGESData_Array1OfDirPart                myDirs;
  TColStd_Array1OfInteger                 myPNum;
  std::string                             myLine;    // the line being written
  Standard_Integer                        myLineMax; // its length at most
  Standard_Integer                        mySection;
  Standard_Integer                        myStep;
  Standard_Integer                        myWriteMode;
  Interface_FloatWriter                   myFloatWriter;
  Handle(Interface_Check)                 myCheck;
  Standard_Integer                        myCurrentEnt; // the entity whose parameters are being sent
};

#endif
