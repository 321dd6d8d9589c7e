/*
 * Parses a small SQL dialect and criteria expressions into Expr trees, binds them to a table, and
 * then either renders them as SQLite SQL or evaluates them in memory against a row. Resolve must
 * run between parsing and use, because ToSql and Evaluate rely on the column indexes it fills in.
 * For criteria that differ only in their values, ShapeOf takes the literals out, MakeTemplate
 * parses and resolves once, and SetLiterals refills the tree. The SQL uses a collation and a
 * function that RegisterFunctions adds to the connection; they share CompareText and LikeMatch
 * with the in-memory path, so both follow the same text rules.
 */
#include "platform/dao/JetSql.h"

#include <QLocale>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace dao::jet {

using detail::TableInfo;
using runtime::ErrSqlSyntax;
using runtime::ErrSyntaxInExpression;

namespace {

// ---------------------------------------------------------------- tokens

struct Token {
    // Word is a bare word and may be a keyword; Name comes from [brackets] and is never taken as
    // one, so a field called Order or Not can still be named.
    enum Kind { End, Word, Name, Number, String, Date, Op };
    Kind kind = End;
    QStringView text; // Word/Name: the name; Op: the operator; others: source text (into the parsed text)
    QVariant value;   // Number, String, Date
    int pos = 0;
};

// Used inside the parser only. ParseStatement and ParseCriteria turn it into a DaoError with their
// own error number, and ParseLiteral into an invalid value.
struct SyntaxError {
    QString message;
};

// Digits count as word characters, so Tokenize must look for numbers before it looks for words.
bool IsWordChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'$';
    return c.isLetterOrNumber();
}

// Splits the text in one pass and closes the list with an End token, on which Peek depends. Throws
// SyntaxError for an unclosed quote, bracket or date and for a character the dialect does not use.
std::vector<Token> Tokenize(const QString &s)
{
    std::vector<Token> out;
    out.reserve(8);
    // The tokens hold views into s, so the string passed in must outlive them; Parser passes its
    // own member for that reason.
    const QStringView view(s);
    const int n = int(s.size());
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        if (c == u'[') {
            // The name runs to the next closing bracket, and there is no way to escape one inside
            // it. Blanks and keywords in between are part of the name.
            const int close = int(s.indexOf(u']', i + 1));
            if (close < 0)
                throw SyntaxError{QStringLiteral("a [name] is not closed")};
            t.kind = Token::Name;
            t.text = view.mid(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == u'\'' || c == u'"') {
            int j = i + 1;
            bool closed = false;
            bool doubled = false;
            while (j < n) {
                if (s[j] == c) {
                    // Two quotes of the same kind in a row are content, not the end: in 'O''Neil'
                    // the scan steps over the pair, and the value becomes O'Neil. The other kind
                    // of quote needs no doubling.
                    if (j + 1 < n && s[j + 1] == c) {
                        doubled = true;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                ++j;
            }
            if (!closed)
                throw SyntaxError{QStringLiteral("a quoted text is not closed")};
            QString text = s.mid(i + 1, j - i - 1);
            if (doubled)
                text.replace(QString(2, c), QString(c));
            t.kind = Token::String;
            t.value = text;
            t.text = view.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == u'#') {
            const int close = int(s.indexOf(u'#', i + 1));
            if (close < 0)
                throw SyntaxError{QStringLiteral("a #date# is not closed")};
            // The date is parsed at once, so a bad one is reported as a syntax error, and later
            // steps can count on a real QDateTime in the token.
            const auto dt = detail::ParseDateText(s.mid(i + 1, close - i - 1));
            if (!dt)
                throw SyntaxError{QStringLiteral("%1 is not a date").arg(s.mid(i, close + 1 - i))};
            t.kind = Token::Date;
            t.value = *dt;
            t.text = view.mid(i, close + 1 - i);
            i = close + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            int j = i;
            while (j < n && s[j].isDigit())
                ++j;
            bool real = false;
            // A point belongs to the number if a digit follows, or if no word character does. In
            // 724.Name the point stays a separate operator, so the two parts can be told apart.
            if (j < n && s[j] == u'.' && j + 1 < n && s[j + 1].isDigit()) {
                real = true;
                ++j;
                while (j < n && s[j].isDigit())
                    ++j;
            } else if (j < n && s[j] == u'.' && !(j + 1 < n && IsWordChar(s[j + 1]))) {
                real = true; // "12." is a number
                ++j;
            }
            // The exponent is taken only if at least one digit follows. So 1e5 is a real number,
            // while 724e is left for the name test below.
            if (j < n && (s[j] == u'e' || s[j] == u'E')) {
                int k = j + 1;
                if (k < n && (s[k] == u'+' || s[k] == u'-'))
                    ++k;
                if (k < n && s[k].isDigit()) {
                    real = true;
                    j = k;
                    while (j < n && s[j].isDigit())
                        ++j;
                }
            }
            if (j < n && IsWordChar(s[j]) && !real) {
                // a name that starts with digits, such as 724_old
                while (j < n && IsWordChar(s[j]))
                    ++j;
                t.kind = Token::Word;
                t.text = view.mid(i, j - i);
            } else {
                t.kind = Token::Number;
                t.text = view.mid(i, j - i);
                bool ok = false;
                // Nine digits fit an int without overflow. The test for 0 to 9 is still needed,
                // because isDigit also accepts digits of other scripts.
                if (!real && t.text.size() <= 9) { // the common small whole number, read at once
                    int v = 0;
                    ok = true;
                    for (QChar d : t.text) {
                        if (d < u'0' || d > u'9') {
                            ok = false;
                            break;
                        }
                        v = v * 10 + (d.unicode() - u'0');
                    }
                    if (ok)
                        t.value = QVariant(v);
                }
                // Longer whole numbers become an int if they fit, else a 64-bit number: 3000000000
                // is kept as a qlonglong.
                if (!real && !ok) {
                    const qlonglong v = t.text.toLongLong(&ok);
                    if (ok)
                        t.value = (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                                      ? QVariant(int(v))
                                      : QVariant(v);
                }
                // ok is still false for a real number and for a whole one too long for 64 bits;
                // both become a double.
                if (!ok)
                    t.value = QLocale::c().toDouble(t.text);
            }
            i = j;
        } else if (IsWordChar(c)) {
            int j = i;
            while (j < n && IsWordChar(s[j]))
                ++j;
            t.kind = Token::Word;
            t.text = view.mid(i, j - i);
            i = j;
        } else {
            t.kind = Token::Op;
            const QStringView two = view.mid(i, std::min(2, n - i));
            // The two-character operators are tried first, or <= would split into < and =.
            if (two == u"<=" || two == u">=" || two == u"<>") {
                t.text = two;
                i += 2;
            } else if (QStringView(u"=<>(),*;-+.").contains(c)) {
                t.text = view.mid(i, 1);
                ++i;
            } else {
                throw SyntaxError{QStringLiteral("unexpected character '%1'").arg(c)};
            }
        }
        out.push_back(std::move(t));
    }
    // Peek returns this token for any position past the end, so the parser needs no bounds checks
    // of its own.
    Token end;
    end.pos = n;
    out.push_back(end);
    return out;
}

// ---------------------------------------------------------------- parser

// A word equals the keyword `w` (upper case) without regard to case.
bool IsWordText(QStringView text, QLatin1StringView w)
{
    return text.size() == w.size() && text.compare(w, Qt::CaseInsensitive) == 0;
}

// Only the words that act as operators or constants inside an expression are reserved. SELECT,
// FROM or ORDER may therefore serve as names where the grammar expects one. The length test
// matches the shortest and longest words listed, so adding a word outside 2 to 5 letters means
// widening it.
bool IsKeyword(QStringView w)
{
    if (w.size() < 2 || w.size() > 5)
        return false;
    static const char *const words[] = {"AND", "OR", "NOT", "LIKE", "IS", "NULL", "TRUE", "FALSE"};
    for (const char *k : words)
        if (IsWordText(w, QLatin1StringView(k)))
            return true;
    return false;
}

// A recursive descent parser with one method per level of precedence, from loose to tight: OR,
// AND, NOT, comparison, sign, single value. Thus a OR b AND c groups as a OR (b AND c). The Accept
// methods move on only when they match; the Expect and Fail methods throw SyntaxError.
class Parser {
public:
    explicit Parser(const QString &text) : text_(text), tokens_(Tokenize(text_)) {}

    // Looking beyond the last token gives the End token again, which also makes an extra step past
    // the end harmless.
    const Token &Peek(int ahead = 0) const
    {
        const size_t i = std::min(pos_ + size_t(ahead), tokens_.size() - 1);
        return tokens_[i];
    }
    bool AtEnd() const { return Peek().kind == Token::End; }
    // Only bare words match, so a bracketed [WHERE] is never read as the keyword.
    bool IsWord(const char *w, int ahead = 0) const
    {
        const Token &t = Peek(ahead);
        return t.kind == Token::Word && IsWordText(t.text, QLatin1StringView(w));
    }
    bool IsOp(const char *op) const { return Peek().kind == Token::Op && Peek().text == QLatin1String(op); }
    bool AcceptWord(const char *w)
    {
        if (!IsWord(w))
            return false;
        ++pos_;
        return true;
    }
    bool AcceptOp(const char *op)
    {
        if (!IsOp(op))
            return false;
        ++pos_;
        return true;
    }
    void ExpectWord(const char *w)
    {
        if (!AcceptWord(w))
            Fail(QStringLiteral("%1 expected").arg(QLatin1String(w)));
    }
    // The message names the current token, so this must be called before moving past the token at
    // fault.
    [[noreturn]] void Fail(const QString &what) const
    {
        const Token &t = Peek();
        const QString near = t.kind == Token::End ? QStringLiteral("the end") : QStringLiteral("'%1'").arg(t.text);
        throw SyntaxError{QStringLiteral("%1 near %2").arg(what, near)};
    }

    // A table or field name: a word that is not an operator keyword, a number, or a [name].
    QString Identifier(const char *what)
    {
        // The reference stays valid after the step forward, as the token list does not change once
        // built. A number is accepted as a name, so a table called 724 works without brackets.
        const Token &t = Peek();
        if (t.kind == Token::Name || t.kind == Token::Number || (t.kind == Token::Word && !IsKeyword(t.text))) {
            ++pos_;
            return t.text.toString();
        }
        Fail(QStringLiteral("%1 expected").arg(QLatin1String(what)));
    }

    ExprPtr Expression() { return OrExpr(); }

private:
    // Only the kind and the children are set; op, flag, name and value keep their defaults until
    // the caller fills them in.
    static ExprPtr Make(Expr::Kind k, ExprPtr a = nullptr, ExprPtr b = nullptr)
    {
        auto e = std::make_unique<Expr>();
        e->kind = k;
        e->a = std::move(a);
        e->b = std::move(b);
        return e;
    }

    // The loop builds chains from the left: a OR b OR c becomes (a OR b) OR c.
    ExprPtr OrExpr()
    {
        ExprPtr left = AndExpr();
        while (AcceptWord("OR"))
            left = Make(Expr::Or, std::move(left), AndExpr());
        return left;
    }
    ExprPtr AndExpr()
    {
        ExprPtr left = NotExpr();
        while (AcceptWord("AND"))
            left = Make(Expr::And, std::move(left), NotExpr());
        return left;
    }
    // NOT sits above comparison, so NOT a = 1 means NOT (a = 1). The recursion allows NOT NOT a.
    ExprPtr NotExpr()
    {
        if (AcceptWord("NOT"))
            return Make(Expr::Not, NotExpr());
        return Comparison();
    }
    // At most one comparison is read at this level. In a = b = c the second equals sign is left
    // over, and ParseCriteria then reports a missing operator; brackets are needed to compare a
    // result.
    ExprPtr Comparison()
    {
        ExprPtr left = Unary();
        static const std::pair<const char *, Expr::Op> ops[] = {{"=", Expr::Eq},  {"<>", Expr::Ne}, {"<", Expr::Lt},
                                                                {"<=", Expr::Le}, {">", Expr::Gt},  {">=", Expr::Ge}};
        // The order of the operators does not matter here, as the tokenizer has already delivered
        // <= and <> whole.
        for (const auto &[text, op] : ops) {
            if (AcceptOp(text)) {
                ExprPtr e = Make(Expr::Compare, std::move(left), Unary());
                e->op = op;
                return e;
            }
        }
        // Both words are checked before either is consumed, because NOT at this place has a
        // meaning only together with LIKE. The flag marks the negated form.
        if (IsWord("NOT") && IsWord("LIKE", 1)) {
            pos_ += 2;
            ExprPtr e = Make(Expr::Like, std::move(left), Unary());
            e->flag = true;
            return e;
        }
        if (AcceptWord("LIKE"))
            return Make(Expr::Like, std::move(left), Unary());
        if (AcceptWord("IS")) {
            const bool negated = AcceptWord("NOT");
            ExpectWord("NULL");
            return Make(negated ? Expr::IsNotNull : Expr::IsNull, std::move(left));
        }
        return left;
    }
    ExprPtr Unary()
    {
        if (AcceptOp("-")) {
            ExprPtr inner = Unary();
            // A minus before a number is folded into the literal: -5 becomes one Literal of -5,
            // not a Negate around 5. That way it can be adapted to the field it is compared with,
            // as a positive number is. The number keeps its type.
            if (inner->kind == Expr::Literal && IsNumberLiteral(*inner)) {
                const QVariant v = inner->value;
                inner->value = v.typeId() == QMetaType::Double     ? QVariant(-v.toDouble())
                               : v.typeId() == QMetaType::LongLong ? QVariant(-v.toLongLong())
                                                                   : QVariant(-v.toInt());
                return inner;
            }
            return Make(Expr::Negate, std::move(inner));
        }
        if (AcceptOp("+"))
            return Unary();
        return Primary();
    }
    // These are the three types Tokenize gives to numbers. True and Null are literals as well but
    // are not folded, so -TRUE stays a Negate node.
    static bool IsNumberLiteral(const Expr &e)
    {
        const int id = e.value.typeId();
        return id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double;
    }
    ExprPtr Primary()
    {
        const Token &t = Peek();
        // Brackets leave no node of their own; the grouping lives on in the shape of the tree.
        if (AcceptOp("(")) {
            ExprPtr e = Expression();
            if (!AcceptOp(")"))
                Fail(QStringLiteral("')' expected"));
            return e;
        }
        if (t.kind == Token::Number || t.kind == Token::String || t.kind == Token::Date) {
            ++pos_;
            ExprPtr e = Make(Expr::Literal);
            e->value = t.value;
            return e;
        }
        if (t.kind == Token::Word) {
            // A Literal with an invalid value stands for Null.
            if (AcceptWord("NULL"))
                return Make(Expr::Literal);
            if (AcceptWord("TRUE") || AcceptWord("FALSE")) {
                ExprPtr e = Make(Expr::Literal);
                // t still refers to the word just consumed, which tells TRUE from FALSE. The value
                // stays a Bool for now, because Resolve treats True differently from the number
                // -1.
                e->value = QVariant(t.text.compare(u"TRUE", Qt::CaseInsensitive) == 0);
                return e;
            }
        }
        if (t.kind == Token::Name || (t.kind == Token::Word && !IsKeyword(t.text))) {
            ++pos_;
            ExprPtr e = Make(Expr::Column);
            e->name = t.text.toString();
            // table.field: keep the field
            if (IsOp(".") && (Peek(1).kind == Token::Word || Peek(1).kind == Token::Name)) {
                // In Orders.Total the node keeps just Total as its name.
                e->name = Peek(1).text.toString();
                pos_ += 2;
            }
            return e;
        }
        Fail(QStringLiteral("a value or field name expected"));
    }

    // Must stay declared before tokens_: members are built in this order, and the tokens are views
    // into this string.
    QString text_; // the tokens point into it
    std::vector<Token> tokens_;
    size_t pos_ = 0;

public:
    void Advance() { ++pos_; }
};

} // namespace

// Reads one SELECT *, DELETE, UPDATE or DROP TABLE into a Statement. Table and field names are
// taken as written; whether they exist is settled later by Resolve. Syntax errors leave as a
// DaoError that quotes the statement.
Statement ParseStatement(const QString &sql)
{
    Statement st;
    try {
        Parser p(sql);
        auto tableName = [&] { return p.Identifier("a table name"); };
        auto where = [&] {
            if (p.AcceptWord("WHERE"))
                st.where = p.Expression();
        };
        if (p.AcceptWord("SELECT")) {
            if (!p.AcceptOp("*"))
                p.Fail(QStringLiteral("only SELECT * is supported;"));
            // INTO names a target table, and an optional IN with a quoted text names the file it
            // goes to.
            if (p.AcceptWord("INTO")) {
                st.into = true;
                st.intoTable = tableName();
                if (p.AcceptWord("IN")) {
                    if (p.Peek().kind != Token::String)
                        p.Fail(QStringLiteral("a quoted file name expected"));
                    // The value has to be read before Advance, after which Peek would show the
                    // next token.
                    st.intoFile = p.Peek().value.toString();
                    p.Advance();
                }
            }
            p.ExpectWord("FROM");
            st.kind = Statement::Select;
            st.table = tableName();
            where();
            if (p.AcceptWord("ORDER")) {
                p.ExpectWord("BY");
                do {
                    OrderTerm term;
                    term.name = p.Identifier("a field name");
                    // Ascending is the default, so ASC is consumed and changes nothing.
                    if (p.AcceptWord("DESC"))
                        term.descending = true;
                    else
                        p.AcceptWord("ASC");
                    st.order.push_back(term);
                } while (p.AcceptOp(","));
            }
        } else if (p.AcceptWord("DELETE")) {
            st.kind = Statement::Delete;
            // Accepts three forms: DELETE FROM t, DELETE * FROM t and DELETE t.* FROM t. In the
            // last one the leading name is read and dropped; the table comes from the FROM part.
            if (!p.AcceptOp("*") && !p.IsWord("FROM")) {
                tableName(); // DELETE t.* FROM t
                if (!(p.AcceptOp(".") && p.AcceptOp("*")))
                    p.Fail(QStringLiteral("FROM expected"));
            }
            p.ExpectWord("FROM");
            st.table = tableName();
            where();
        } else if (p.AcceptWord("UPDATE")) {
            st.kind = Statement::Update;
            st.table = tableName();
            p.ExpectWord("SET");
            do {
                Assignment a;
                a.name = p.Identifier("a field name");
                // The first equals sign is the assignment and is taken here; a later one belongs
                // to the expression. So SET a = b = 1 assigns the result of comparing b with 1.
                if (!p.AcceptOp("="))
                    p.Fail(QStringLiteral("'=' expected"));
                a.value = p.Expression();
                st.sets.push_back(std::move(a));
            } while (p.AcceptOp(","));
            where();
        } else if (p.AcceptWord("DROP")) {
            st.kind = Statement::DropTable;
            p.ExpectWord("TABLE");
            st.table = tableName();
        } else {
            p.Fail(QStringLiteral("SELECT, DELETE, UPDATE or DROP TABLE expected"));
        }
        // One closing semicolon is allowed. Anything after it is an error, so a text holds a
        // single statement.
        p.AcceptOp(";");
        if (!p.AtEnd())
            p.Fail(QStringLiteral("unexpected text"));
    } catch (const SyntaxError &e) {
        throw DaoError(ErrSqlSyntax, QStringLiteral("Syntax error in the statement \"%1\": %2.").arg(sql, e.message));
    }
    return st;
}

// Scans the text without parsing it and replaces plain numbers and texts by marks, so that
// criteria differing only in their values share one key. ID = 5 AND Name = 'x' gives a key with a
// mark in place of 5 and of 'x', and the literals 5 and x in that order. False means that the text
// cannot be templated, and the key may then be half filled. The scan must agree with Tokenize
// about what a literal is; MakeTemplate checks that it did.
bool ShapeOf(const QString &criteria, CriteriaShape &shape)
{
    constexpr char16_t numberMark = CriteriaShape::NumberMark;
    constexpr char16_t textMark = CriteriaShape::TextMark;
    const qsizetype n = criteria.size();
    const char16_t *s = reinterpret_cast<const char16_t *>(criteria.constData());
    shape.key.resize(n); // the key is never longer than the text
    char16_t *out = reinterpret_cast<char16_t *>(shape.key.data());
    qsizetype k = 0;
    shape.literals.clear();
    char16_t lastSeen = 0; // the last character other than a space
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = s[i];
        // A mark already in the text could not be told from one put in here, and two different
        // criteria might share a key.
        if (c == numberMark || c == textMark)
            return false;
        // Bracketed names, dates and quoted texts are skipped as a unit, so digits inside them are
        // not mistaken for numbers.
        if (c == u'[' || c == u'#' || c == u'\'' || c == u'"') {
            const char16_t close = c == u'[' ? u']' : c;
            qsizetype j = i + 1;
            bool doubled = false;
            while (j < n) {
                if (s[j] == close) {
                    // Only quotes can be doubled; a name or a date ends at the first closing
                    // character, as in Tokenize.
                    if ((c == u'\'' || c == u'"') && j + 1 < n && s[j + 1] == c) {
                        doubled = true;
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            if (j >= n)
                return false; // not closed
            if (c == u'\'' || c == u'"') {
                // A text with doubled quotes would need unescaping, so it stays in the key, and
                // criteria with different texts of that kind get different keys.
                if (!doubled) {
                    out[k++] = textMark;
                    shape.literals.emplace_back(QString(criteria.constData() + i + 1, j - i - 1));
                    lastSeen = c;
                    i = j + 1;
                    continue;
                }
            }
            // a [name], a #date# or a text with a doubled quote stays as it is
            std::copy(s + i, s + j + 1, out + k);
            k += j + 1 - i;
            lastSeen = c;
            i = j + 1;
            continue;
        }
        // A digit starts a number only if it is not part of a name such as F1 and does not follow
        // a point. After a minus it is left alone, since the parser folds the sign into the
        // literal: the tree would hold -5 where this scan took out 5.
        if (c >= u'0' && c <= u'9' && lastSeen != u'-' && (i == 0 || (!IsWordChar(QChar(s[i - 1])) && s[i - 1] != u'.'))) {
            qsizetype j = i;
            int v = 0;
            while (j < n && s[j] >= u'0' && s[j] <= u'9' && j - i < 10)
                v = v * 10 + (s[j++] - u'0');
            // Up to nine digits are taken out, matching the direct int read in Tokenize, so both
            // sides produce an int. A longer number, 12.5 or 724_old stays in the key as written.
            if (j - i <= 9 && (j == n || (!IsWordChar(QChar(s[j])) && s[j] != u'.'))) {
                out[k++] = numberMark;
                shape.literals.emplace_back(v);
                lastSeen = s[j - 1];
                i = j;
                continue;
            }
        }
        // Blanks are copied too, so a=1 and a = 1 have different keys. They do not change
        // lastSeen, so the sign in "- 5" is still noticed.
        out[k++] = c;
        if (c != u' ' && !QChar::isSpace(c))
            lastSeen = c;
        ++i;
    }
    shape.key.truncate(k);
    // Without literals there is nothing to exchange, and the caller gets false just as for a text
    // that cannot be templated.
    return !shape.literals.empty();
}

// The whole text must form one expression. Names are not looked up yet, so the result needs
// Resolve before it can be evaluated or rendered.
ExprPtr ParseCriteria(const QString &criteria)
{
    try {
        Parser p(criteria);
        ExprPtr e = p.Expression();
        // Two values side by side, as in a b, end here: the first is parsed and the second is left
        // over.
        if (!p.AtEnd())
            p.Fail(QStringLiteral("missing operator"));
        return e;
    } catch (const SyntaxError &e) {
        throw DaoError(ErrSyntaxInExpression,
                       QStringLiteral("Syntax error in the expression \"%1\": %2.").arg(criteria, e.message));
    }
}

// Parses the text as an expression and accepts it only if one literal remains, so -5 and (5) count
// while a name or a comparison does not. A syntax error gives an invalid value, not an exception,
// and NULL gives the same.
QVariant ParseLiteral(const QString &sql)
{
    try {
        Parser p(sql);
        ExprPtr e = p.Expression();
        if (!p.AtEnd() || !e || e->kind != Expr::Literal)
            return QVariant();
        const QVariant v = e->value;
        if (v.typeId() == QMetaType::Bool)
            return QVariant(v.toBool() ? -1 : 0);
        return v;
    } catch (const SyntaxError &) {
        return QVariant();
    }
}

// ---------------------------------------------------------------- resolution

namespace {

bool IsBoolLiteral(const Expr &e)
{
    return e.kind == Expr::Literal && e.value.typeId() == QMetaType::Bool;
}
bool IsNullLiteral(const Expr &e)
{
    return e.kind == Expr::Literal && !e.value.isValid();
}

// A literal compared with a column takes the column's side, as SQLite's column affinity does: a number
// against a text field compares as text, a numeric text against a number field compares as number.
void Adapt(Expr &literal, FieldType columnType)
{
    // CompareValues ranks every text above every number, so without this step ID = '12' would
    // never match a row with the number 12. Against a number field '12' becomes 12, and against a
    // text field 12 becomes "12". A text that is no number, such as 'abc', is left as it is.
    QVariant &v = literal.value;
    if (v.typeId() == QMetaType::Bool)
        v = QVariant(v.toBool() ? -1 : 0);
    if (detail::IsTextField(columnType)) {
        if (detail::IsNumberType(v.typeId()))
            v = QVariant(detail::ValueText(v));
    } else if (detail::IsNumericField(columnType)) {
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const QString t = v.toString().trimmed();
            const qlonglong n = t.toLongLong(&ok);
            if (ok) {
                // The same choice between int and 64 bits as in Tokenize, so the type does not
                // depend on whether the number was written in quotes.
                v = (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) ? QVariant(int(n))
                                                                                                   : QVariant(n);
            } else {
                const double d = QLocale::c().toDouble(t, &ok);
                if (ok)
                    v = QVariant(d);
            }
        }
    }
}

} // namespace

// Walks the tree and changes it in place: names become column indexes with their types, and
// comparisons that involve Null or True and False may turn into other kinds of node. An unknown
// name throws with the error number the caller chose, as criteria and statements report it
// differently.
void Resolve(Expr &e, const TableInfo &table, int unknownNameError)
{
    switch (e.kind) {
    case Expr::Literal:
        if (e.value.typeId() == QMetaType::Bool)
            e.value = QVariant(e.value.toBool() ? -1 : 0);
        return;
    case Expr::Column:
        e.column = table.IndexOf(e.name);
        if (e.column < 0) {
            throw DaoError(unknownNameError,
                           QStringLiteral("The name '%1' is not a field of the table '%2'.").arg(e.name, table.name),
                           TableConcerned{QString(), table.name});
        }
        e.type = table.fields[e.column].type;
        return;
    case Expr::Compare: {
        const bool aNull = IsNullLiteral(*e.a);
        const bool bNull = IsNullLiteral(*e.b);
        if (aNull || bNull) {
            // "<> Null" selects the non-Null rows; every other comparison with Null is never true.
            if (e.op == Expr::Ne && !(aNull && bNull)) {
                ExprPtr other = aNull ? std::move(e.b) : std::move(e.a);
                Resolve(*other, table, unknownNameError);
                e.kind = Expr::IsNotNull;
                e.a = std::move(other);
                e.b.reset();
            } else {
                e.kind = Expr::Literal;
                e.value = QVariant();
                e.a.reset();
                e.b.reset();
            }
            return;
        }
        // True and False are held back for now: Resolve would turn them into -1 and 0, and the
        // truth test below could no longer recognise them.
        if (!IsBoolLiteral(*e.a))
            Resolve(*e.a, table, unknownNameError);
        if (!IsBoolLiteral(*e.b))
            Resolve(*e.b, table, unknownNameError);
        // A Yes/No field against True/False tests its truth (a file may hold 1 or -1 for True).
        const bool boolOnB = IsBoolLiteral(*e.b);
        // With a Bool on both sides the right one is chosen, and the left is then no column, so no
        // truth test is made.
        Expr *boolSide = boolOnB ? e.b.get() : IsBoolLiteral(*e.a) ? e.a.get() : nullptr;
        Expr *colSide = boolOnB ? e.a.get() : e.b.get();
        if (boolSide && colSide->kind == Expr::Column && colSide->type == YesNo && (e.op == Expr::Eq || e.op == Expr::Ne)) {
            // For = the wanted truth is the literal itself, for <> its opposite. F = True and F <>
            // False both want true; F <> True and F = False both want false.
            const bool want = boolSide->value.toBool() == (e.op == Expr::Eq);
            ExprPtr col = boolOnB ? std::move(e.a) : std::move(e.b);
            e.kind = Expr::Truth;
            e.flag = want;
            e.a = std::move(col);
            e.b.reset();
            return;
        }
        // No truth test applied, so True and False now become the numbers -1 and 0.
        if (IsBoolLiteral(*e.a))
            Resolve(*e.a, table, unknownNameError);
        if (IsBoolLiteral(*e.b))
            Resolve(*e.b, table, unknownNameError);
        // Has to come last, as it needs the column's type and a literal that is no longer a Bool.
        if (e.a->kind == Expr::Column && e.b->kind == Expr::Literal)
            Adapt(*e.b, e.a->type);
        else if (e.b->kind == Expr::Column && e.a->kind == Expr::Literal)
            Adapt(*e.a, e.b->type);
        return;
    }
    // The remaining kinds keep their form; just their children are resolved.
    default:
        if (e.a)
            Resolve(*e.a, table, unknownNameError);
        if (e.b)
            Resolve(*e.b, table, unknownNameError);
        return;
    }
}

// Resolves the condition, the sort order and the assignments in turn and throws at the first
// unknown name. The statement may then be partly resolved and should not be used.
void Resolve(Statement &s, const TableInfo &table)
{
    if (s.where)
        Resolve(*s.where, table, runtime::ErrTooFewParameters);
    for (OrderTerm &t : s.order) {
        t.column = table.IndexOf(t.name);
        if (t.column < 0)
            throw DaoError(runtime::ErrTooFewParameters,
                           QStringLiteral("The ORDER BY name '%1' is not a field of the table '%2'.").arg(t.name, table.name),
                           TableConcerned{QString(), table.name});
    }
    for (Assignment &a : s.sets) {
        a.column = table.IndexOf(a.name);
        if (a.column < 0)
            throw DaoError(runtime::ErrTooFewParameters,
                           QStringLiteral("The name '%1' is not a field of the table '%2'.").arg(a.name, table.name),
                           TableConcerned{QString(), table.name});
        Resolve(*a.value, table, runtime::ErrTooFewParameters);
        // A literal is the same for each row, so it is converted to the field's type once here,
        // and one that does not fit is refused before any row is touched. Other expressions have
        // no value yet and must be converted when they are evaluated.
        if (a.value->kind == Expr::Literal)
            a.value->value = detail::ConvertForTableField(table, a.column, a.value->value);
    }
}

namespace {

// Visits the left side before the right, which is the order of the literals in the source text and
// so the order in which ShapeOf collected them.
void LiteralsInOrder(Expr &e, std::vector<Expr *> &out)
{
    if (e.kind == Expr::Literal)
        out.push_back(&e);
    if (e.a)
        LiteralsInOrder(*e.a, out);
    if (e.b)
        LiteralsInOrder(*e.b, out);
}

// Every literal node of a resolved expression with the field type it is compared with (-1: none).
void ComparedLiterals(Expr &e, QHash<Expr *, int> &out)
{
    // Each literal is first entered with -1, and the comparison above it overwrites that after its
    // children have been visited. Testing the comparison before the recursion would let the -1
    // win.
    if (e.kind == Expr::Literal)
        out.insert(&e, -1);
    if (e.a)
        ComparedLiterals(*e.a, out);
    if (e.b)
        ComparedLiterals(*e.b, out);
    if (e.kind == Expr::Compare) {
        if (e.a->kind == Expr::Column && e.b->kind == Expr::Literal)
            out[e.b.get()] = e.a->type;
        else if (e.b->kind == Expr::Column && e.a->kind == Expr::Literal)
            out[e.a.get()] = e.b->type;
    }
}

} // namespace

// Takes over the parsed tree and keeps pointers to its literal nodes, so new values can be put in
// without parsing again. Moving the owning pointer does not move the nodes, and the pointers stay
// valid as long as the template does.
std::unique_ptr<CriteriaTemplate> MakeTemplate(ExprPtr parsed, const CriteriaShape &shape, const TableInfo &table,
                                               int unknownNameError)
{
    auto t = std::make_unique<CriteriaTemplate>();
    // Must run before Resolve, which converts values and can remove nodes.
    LiteralsInOrder(*parsed, t->literals);
    // Null, True, a #date# and a text with doubled quotes are literals in the tree but were not
    // taken out by ShapeOf. The counts then differ, and the template is not reused with other
    // values.
    t->usable = t->literals.size() == shape.literals.size();
    for (size_t i = 0; t->usable && i < t->literals.size(); ++i) {
        const QVariant &v = t->literals[i]->value;
        // A literal folded into another (-(5) is -5) is not the one taken out.
        t->usable = v.typeId() == shape.literals[i].typeId() && v == shape.literals[i];
    }
    Resolve(*parsed, table, unknownNameError);
    t->expr = std::move(parsed);
    if (t->usable) {
        QHash<Expr *, int> compared;
        ComparedLiterals(*t->expr, compared);
        for (Expr *node : t->literals) {
            // Resolve may have freed the node, so the pointer serves only as a lookup key and is
            // not followed until it has been found in the resolved tree.
            const auto it = compared.constFind(node);
            if (it == compared.constEnd()) { // dropped while resolving
                t->usable = false;
                break;
            }
            // Kept in step with literals: entry i is the field type for literal i, or -1.
            t->comparedWith.push_back(it.value());
        }
    }
    // The expression is still right for the text it was parsed from; only refilling it is ruled
    // out, and empty lists make SetLiterals do nothing.
    if (!t->usable) {
        t->literals.clear();
        t->comparedWith.clear();
    }
    return t;
}

// The literals must come from a text with the same key. They arrive as written, and since Resolve
// does not run again, each is adapted here: a 5 compared with a text field has to become "5" once
// more. A literal with -1 goes in unchanged.
void SetLiterals(CriteriaTemplate &t, const std::vector<QVariant> &literals)
{
    for (size_t i = 0; i < t.literals.size() && i < literals.size(); ++i) {
        Expr &node = *t.literals[i];
        node.value = literals[i];
        if (t.comparedWith[i] >= 0)
            Adapt(node, FieldType(t.comparedWith[i]));
    }
}

// ---------------------------------------------------------------- SQL text

QString QuoteName(const QString &name)
{
    // Doubling the quotes keeps a name in one piece: a"b becomes "a""b". Quoted, a name may also
    // contain blanks or be an SQL keyword.
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Needs a resolved tree, as e.column indexes table.fields directly. Compound terms are put in
// brackets, so the grouping comes from the tree and not from SQLite's own precedence.
QString ToSql(const Expr &e, const TableInfo &table)
{
    switch (e.kind) {
    case Expr::Literal: return detail::SqlLiteral(e.value);
    case Expr::Column: return QuoteName(table.fields[e.column].name);
    case Expr::Not: return QStringLiteral("(NOT %1)").arg(ToSql(*e.a, table));
    case Expr::And: return QStringLiteral("(%1 AND %2)").arg(ToSql(*e.a, table), ToSql(*e.b, table));
    case Expr::Or: return QStringLiteral("(%1 OR %2)").arg(ToSql(*e.a, table), ToSql(*e.b, table));
    case Expr::Compare: {
        // Indexed by e.op, so the order must be that of Expr::Op.
        static const char *const ops[] = {"=", "<>", "<", "<=", ">", ">="};
        // A collation only takes part when both sides are texts. A number field met by a number
        // never compares two texts, so the comparison goes without one and can use the field's
        // index (with it, a find on a large table reads every row).
        const auto numberSide = [&](const Expr &x) { return x.kind == Expr::Literal && detail::IsNumberType(x.value.typeId()); };
        const auto numberField = [&](const Expr &x) {
            return x.kind == Expr::Column && detail::IsNumericField(table.fields[x.column].type);
        };
        // The number may stand on either side. A literal written in quotes qualifies as well,
        // since Adapt has already turned it into a number.
        const bool plain = (numberField(*e.a) && numberSide(*e.b)) || (numberSide(*e.a) && numberField(*e.b));
        // An explicit COLLATE on one operand governs the whole comparison, so naming it once at
        // the end is enough.
        return (plain ? QStringLiteral("(%1 %2 %3)") : QStringLiteral("(%1 %2 %3 COLLATE ORVIK_NOCASE)"))
            .arg(ToSql(*e.a, table), QLatin1String(ops[e.op]), ToSql(*e.b, table));
    }
    case Expr::Like:
        // The value goes first and the pattern second, as LikeFunction expects. If either is Null
        // the function gives NULL, and NOT NULL is NULL again, so LIKE and NOT LIKE both skip the
        // row.
        return QStringLiteral("(%1orvik_like(%2, %3))")
            .arg(e.flag ? QStringLiteral("NOT ") : QString(), ToSql(*e.a, table), ToSql(*e.b, table));
    case Expr::IsNull: return QStringLiteral("(%1 IS NULL)").arg(ToSql(*e.a, table));
    case Expr::IsNotNull: return QStringLiteral("(%1 IS NOT NULL)").arg(ToSql(*e.a, table));
    case Expr::Truth:
        // Compares with 0 and not with -1, so any non-zero number counts as True.
        return QStringLiteral("(%1 %2 0)").arg(ToSql(*e.a, table), e.flag ? QStringLiteral("<>") : QStringLiteral("="));
    case Expr::Negate: return QStringLiteral("(-%1)").arg(ToSql(*e.a, table));
    }
    return QStringLiteral("NULL");
}

// ---------------------------------------------------------------- evaluation

int CompareText(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Reduced to -1, 0 or 1, because CompareValues uses -2 to report Null and a raw result could
    // collide with it.
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

namespace {

enum class Kind { Null, Int, Real, Text, Date, Blob };

Kind KindOfType(int id)
{
    switch (id) {
    case QMetaType::UnknownType: return Kind::Null;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    // Bool belongs with the whole numbers, and IntOf then reads True as -1, as it is stored in
    // Yes/No fields.
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::ULongLong: return Kind::Int;
    case QMetaType::Double:
    case QMetaType::Float: return Kind::Real;
    case QMetaType::QDateTime:
    case QMetaType::QDate: return Kind::Date;
    case QMetaType::QByteArray: return Kind::Blob;
    // Any type not listed is compared by its text.
    default: return Kind::Text;
    }
}

Kind KindOf(const QVariant &v)
{
    return KindOfType(v.typeId());
}

// The integer of an Int-kind value without going through QVariant's converters.
qint64 IntOf(const QVariant &v, int id)
{
    // The id must be the value's own type id: the storage is read directly as that type, without a
    // check.
    const void *p = v.constData();
    switch (id) {
    case QMetaType::Int: return *static_cast<const int *>(p);
    case QMetaType::LongLong: return *static_cast<const qlonglong *>(p);
    case QMetaType::Short: return *static_cast<const short *>(p);
    case QMetaType::UChar: return *static_cast<const uchar *>(p);
    case QMetaType::UShort: return *static_cast<const ushort *>(p);
    case QMetaType::UInt: return *static_cast<const uint *>(p);
    case QMetaType::Bool: return *static_cast<const bool *>(p) ? -1 : 0;
    default: return v.toLongLong();
    }
}

double RealOf(const QVariant &v, int id)
{
    if (id == QMetaType::Double)
        return *static_cast<const double *>(v.constData());
    if (id == QMetaType::Float)
        return *static_cast<const float *>(v.constData());
    return double(IntOf(v, id));
}

int Rank(Kind k)
{
    // Dates share the rank of texts because they are stored as text; that lets a date be compared
    // with a date text.
    return k == Kind::Int || k == Kind::Real ? 0 : k == Kind::Blob ? 2 : 1;
}

// -2 when either side is Null; else -1/0/1. Numbers sort before texts, texts before binary data.
int CompareValues(const QVariant &x, const QVariant &y)
{
    // Decides by kind: numbers with numbers, dates with dates, then by rank, and within a rank as
    // bytes or as text. The order of the tests matters, since the later ones rely on Null and
    // numeric pairs having been dealt with.
    const int idx = x.typeId();
    const int idy = y.typeId();
    if (idx == QMetaType::Int && idy == QMetaType::Int) {
        const int a = *static_cast<const int *>(x.constData());
        const int b = *static_cast<const int *>(y.constData());
        return a < b ? -1 : a > b ? 1 : 0;
    }
    const Kind kx = KindOfType(idx);
    const Kind ky = KindOfType(idy);
    if (kx == Kind::Null || ky == Kind::Null)
        return -2;
    // Whole numbers are compared as integers and not as doubles, which cannot tell neighbours
    // apart beyond 2 to the power of 53: 9007199254740993 and 9007199254740992 would come out
    // equal.
    if (kx == Kind::Int && ky == Kind::Int) {
        const qint64 a = IntOf(x, idx);
        const qint64 b = IntOf(y, idy);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    if ((kx == Kind::Int || kx == Kind::Real) && (ky == Kind::Int || ky == Kind::Real)) {
        const double a = RealOf(x, idx);
        const double b = RealOf(y, idy);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    if (kx == Kind::Date && ky == Kind::Date) {
        const QDateTime a = x.toDateTime();
        const QDateTime b = y.toDateTime();
        return a < b ? -1 : b < a ? 1 : 0;
    }
    if (Rank(kx) != Rank(ky))
        return Rank(kx) < Rank(ky) ? -1 : 1;
    // The ranks are equal here, so if one side is binary the other is too.
    if (kx == Kind::Blob) {
        const int c = x.toByteArray().compare(y.toByteArray());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    // A date meets a text in its stored form. The date 2024-01-05 becomes "2024-01-05 00:00:00",
    // which sorts after the text "2024-01-05" and is not equal to it.
    const QString a = kx == Kind::Text ? x.toString() : detail::ValueText(x);
    const QString b = ky == Kind::Text ? y.toString() : detail::ValueText(y);
    return CompareText(a, b);
}

// Returns a reference to avoid copying: into the tree for a literal, to tmp for a computed value,
// and for a column whatever the row hands back. The caller must keep tmp, the row and the tree
// alive while it uses the result, and needs a separate tmp for each operand.
const QVariant &Operand(const Expr &e, const RowFields &row, QVariant &tmp)
{
    if (e.kind == Expr::Column)
        return row.Field(e.column, tmp);
    if (e.kind == Expr::Literal)
        return e.value;
    if (e.kind == Expr::Negate) {
        QVariant inner;
        const QVariant &v = Operand(*e.a, row, inner);
        const Kind k = KindOf(v);
        if (k == Kind::Int)
            tmp = QVariant(-v.toLongLong());
        else if (k == Kind::Real)
            tmp = QVariant(-v.toDouble());
        else if (k == Kind::Text) {
            // A numeric text can be negated, so -'5' is -5. Other texts, dates and binary data
            // give Null.
            bool ok = false;
            const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
            tmp = ok ? QVariant(-d) : QVariant();
        } else {
            tmp = QVariant();
        }
        return tmp;
    }
    // Any other node is a condition used as a value: true becomes -1, false 0 and unknown Null.
    // This is what makes (a = 1) = True work.
    const int r = Evaluate(e, row);
    tmp = r < 0 ? QVariant() : QVariant(r ? -1 : 0);
    return tmp;
}

// Matches from the two positions onwards; * stands for any run of characters, ? for exactly one,
// and everything else for itself. Case is not handled here, so both texts must arrive folded.
bool LikeAt(const QString &v, int vi, const QString &p, int pi)
{
    while (pi < p.size()) {
        const QChar pc = p[pi];
        if (pc == u'*') {
            // Runs of stars are treated as one, which spares a level of recursion for each extra
            // star.
            while (pi < p.size() && p[pi] == u'*')
                ++pi;
            if (pi == p.size())
                return true;
            // Tries the rest of the pattern at each later position. For a*c against abbc the c
            // fails at positions 1 and 2 and fits at 3.
            for (int k = vi; k <= v.size(); ++k)
                if (LikeAt(v, k, p, pi))
                    return true;
            return false;
        }
        if (vi >= v.size())
            return false;
        if (pc != u'?' && pc != v[vi])
            return false;
        ++vi;
        ++pi;
    }
    // The pattern is used up, so the text must be too: ab does not match abc.
    return vi == v.size();
}

} // namespace

// Builds a key under which values of different types that compare as equal can meet, such as 5 and
// 5.0. Null, NaN and binary data leave the key at its initial kind.
EqualityKey KeyOf(const QVariant &value)
{
    EqualityKey key;
    const int id = value.typeId();
    switch (KindOfType(id)) {
    case Kind::Int:
        key.kind = EqualityKey::Int;
        key.i = IntOf(value, id);
        break;
    case Kind::Real: {
        const double d = RealOf(value, id);
        if (std::isnan(d))
            break;
        // A whole real takes the integer form, so 5.0 gets the key of 5. The limit keeps the cast
        // within the range of qint64.
        if (d == std::floor(d) && std::fabs(d) < 9.0e18) {
            key.kind = EqualityKey::Int;
            key.i = qint64(d);
        } else {
            key.kind = EqualityKey::Real;
            key.d = d;
        }
        break;
    }
    case Kind::Text:
        key.kind = EqualityKey::Text;
        key.s = value.toString().toCaseFolded();
        break;
    case Kind::Date:
        key.kind = EqualityKey::Text;
        // Uses the stored text form, so a date has the same key as that text, in line with
        // CompareValues.
        key.s = detail::ValueText(value).toCaseFolded();
        break;
    case Kind::Null:
    case Kind::Blob: break;
    }
    return key;
}

// Looks for a term of the form column = literal that each matching row must satisfy. It descends
// through AND but not through OR, where one side need not hold. The term found narrows the rows;
// the rest of the criteria still has to be tested. On success literal points into the tree, so it
// is valid only as long as the tree; on false both outputs are left alone.
bool EqualityTerm(const Expr &e, int &column, const QVariant *&literal)
{
    if (e.kind == Expr::And)
        return EqualityTerm(*e.a, column, literal) || EqualityTerm(*e.b, column, literal);
    if (e.kind != Expr::Compare || e.op != Expr::Eq)
        return false;
    const Expr *col = e.a->kind == Expr::Column ? e.a.get() : e.b->kind == Expr::Column ? e.b.get() : nullptr;
    const Expr *lit = e.a->kind == Expr::Literal ? e.a.get() : e.b->kind == Expr::Literal ? e.b.get() : nullptr;
    if (!col || !lit)
        return false;
    column = col->column;
    literal = &lit->value;
    return true;
}

bool LikeMatch(const QString &value, const QString &pattern)
{
    // Both texts are folded once here, not at each step of the recursion.
    return LikeAt(value.toCaseFolded(), 0, pattern.toCaseFolded(), 0);
}

// Answers 1 for true, 0 for false and -1 for unknown, the result of most tests that meet a Null. A
// row is selected only on 1, so callers must compare with 1 and not just test for non-zero.
int Evaluate(const Expr &e, const RowFields &row)
{
    switch (e.kind) {
    case Expr::And: {
        const int a = Evaluate(*e.a, row);
        // False decides an AND even if the other side is unknown, so the right side need not be
        // evaluated; unknown AND false is false as well.
        if (a == 0)
            return 0;
        const int b = Evaluate(*e.b, row);
        if (b == 0)
            return 0;
        return (a < 0 || b < 0) ? -1 : 1;
    }
    case Expr::Or: {
        const int a = Evaluate(*e.a, row);
        // The mirror image of AND: one true side decides, and unknown remains only if neither side
        // is true.
        if (a == 1)
            return 1;
        const int b = Evaluate(*e.b, row);
        if (b == 1)
            return 1;
        return (a < 0 || b < 0) ? -1 : 0;
    }
    case Expr::Not: {
        const int a = Evaluate(*e.a, row);
        // Unknown stays unknown under NOT; otherwise 1 and 0 change places.
        return a < 0 ? -1 : 1 - a;
    }
    case Expr::Compare: {
        // Two temporaries, because both operand references are alive at the same time.
        QVariant ta, tb;
        const int c = CompareValues(Operand(*e.a, row, ta), Operand(*e.b, row, tb));
        if (c == -2)
            return -1;
        switch (e.op) {
        case Expr::Eq: return c == 0;
        case Expr::Ne: return c != 0;
        case Expr::Lt: return c < 0;
        case Expr::Le: return c <= 0;
        case Expr::Gt: return c > 0;
        case Expr::Ge: return c >= 0;
        }
        return 0;
    }
    case Expr::Like: {
        QVariant ta, tb;
        const QVariant &v = Operand(*e.a, row, ta);
        const QVariant &p = Operand(*e.b, row, tb);
        if (!v.isValid() || !p.isValid())
            return -1;
        const bool m = LikeMatch(detail::ValueText(v), detail::ValueText(p));
        // The flag is set for NOT LIKE, so the inequality turns the result round for it.
        return m != e.flag;
    }
    case Expr::IsNull: {
        QVariant t;
        return !Operand(*e.a, row, t).isValid();
    }
    case Expr::IsNotNull: {
        QVariant t;
        return Operand(*e.a, row, t).isValid();
    }
    // Must select the same rows as the comparison with 0 that ToSql writes for this node.
    case Expr::Truth: {
        QVariant t;
        const QVariant &v = Operand(*e.a, row, t);
        if (!v.isValid())
            return -1;
        const Kind k = KindOf(v);
        bool truth;
        if (k == Kind::Int || k == Kind::Real)
            truth = v.toDouble() != 0.0;
        else {
            bool ok = false;
            const double d = QLocale::c().toDouble(detail::ValueText(v).trimmed(), &ok);
            truth = !ok || d != 0.0; // SQLite: a text that is not a number is <> 0
        }
        return truth == e.flag;
    }
    case Expr::Literal:
    case Expr::Column:
    case Expr::Negate: {
        QVariant t;
        const QVariant &v = Operand(e, row, t);
        // A bare value used as a condition: a number holds if it is not 0, and a text only if it
        // reads as such a number. Unlike in a truth test, "abc" is false here.
        if (!v.isValid())
            return -1;
        const Kind k = KindOf(v);
        if (k == Kind::Int || k == Kind::Real)
            return v.toDouble() != 0.0;
        bool ok = false;
        const double d = QLocale::c().toDouble(detail::ValueText(v).trimmed(), &ok);
        return ok && d != 0.0;
    }
    }
    return 0;
}

// ---------------------------------------------------------------- SQLite functions

namespace {

// Gives the order of CompareText without building strings while the texts are plain ASCII. The
// lengths must be used, as SQLite does not promise a closing zero byte.
int CollateNoCase(void *, int len1, const void *p1, int len2, const void *p2)
{
    const auto *a = static_cast<const unsigned char *>(p1);
    const auto *b = static_cast<const unsigned char *>(p2);
    const int n = std::min(len1, len2);
    for (int i = 0; i < n; ++i) {
        unsigned char ca = a[i];
        unsigned char cb = b[i];
        // At the first byte outside ASCII the whole texts are decoded and compared again, because
        // letter case there cannot be settled byte by byte. Any earlier difference has already
        // returned.
        if (ca >= 0x80 || cb >= 0x80) {
            const QString sa = QString::fromUtf8(reinterpret_cast<const char *>(a), len1);
            const QString sb = QString::fromUtf8(reinterpret_cast<const char *>(b), len2);
            return CompareText(sa, sb);
        }
        if (ca >= 'A' && ca <= 'Z')
            ca += 32;
        if (cb >= 'A' && cb <= 'Z')
            cb += 32;
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // One text is the beginning of the other, and the shorter sorts first.
    return len1 < len2 ? -1 : len1 > len2 ? 1 : 0;
}

QString ArgText(sqlite3_value *v)
{
    // The text must be fetched before the length: this call may convert the value to UTF-8, and
    // sqlite3_value_bytes then reports the size of that form.
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void LikeFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QString value;
    // SQLite would write the real 5.0 as "5.0", while ValueText gives "5". Using ValueText makes a
    // pattern match the same values here as in Evaluate.
    if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT)
        value = detail::ValueText(QVariant(sqlite3_value_double(argv[0])));
    else
        value = ArgText(argv[0]);
    sqlite3_result_int(ctx, LikeMatch(value, ArgText(argv[1])) ? 1 : 0);
}

} // namespace

// Has to be called for each connection before it runs SQL from ToSql, which uses both names; a
// change of name is needed in both places. The function is marked deterministic because its result
// depends on its arguments alone.
void RegisterFunctions(sqlite3 *db)
{
    sqlite3_create_collation(db, "ORVIK_NOCASE", SQLITE_UTF8, nullptr, CollateNoCase);
    sqlite3_create_function(db, "orvik_like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeFunction, nullptr, nullptr);
}

} // namespace dao::jet
